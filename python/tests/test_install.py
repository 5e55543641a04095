"""The README's Python install, as written, on a copy of the source: its first
command block (the route for a Debian machine without the package index, the
system packages it names being installed), then the editable install into
the same environment. Two builds of the library: run only when
MORVAX7_TEST_INSTALL is set (.ci/run sets it)."""
import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

SOURCE = Path(__file__).resolve().parents[2]

pytestmark = pytest.mark.skipif(not os.environ.get("MORVAX7_TEST_INSTALL"),
                                reason="set MORVAX7_TEST_INSTALL=1 to build and install")


def readme_install_commands():
    """The lines of the first shell block of the README's Python section,
    without the system packages' installation."""
    python = re.search(r"^## Python\n(.*?)^## ", (SOURCE / "README.md").read_text(),
                       re.S | re.M).group(1)
    block = re.search(r"```sh\n(.*?)```", python, re.S).group(1)
    return [line for line in block.splitlines() if line and not line.startswith("apt-get")]


@pytest.fixture(scope="module")
def copy(tmp_path_factory):
    """The tracked and new files of the source tree, as a fresh clone has them."""
    root = tmp_path_factory.mktemp("clone")
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=SOURCE,
                           check=True, capture_output=True).stdout.split(b"\0")
    for name in filter(None, files):
        source, target = SOURCE / os.fsdecode(name), root / os.fsdecode(name)
        if source.is_file():
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(source.read_bytes())
    return root


def run(command, cwd, home):
    # python3 is the system's Python the tests' environment was made from.
    path = os.pathsep.join([os.path.join(sys.base_prefix, "bin"), os.environ["PATH"]])
    # The routes are what these builds check (where the package lands and
    # that it imports), not the SIMD kernels, which the wheel's tests run:
    # without them each build compiles about a third as much.
    env = dict(os.environ, HOME=str(home), PATH=path, CMAKE_BUILD_PARALLEL_LEVEL="6",
               CMAKE_ARGS="-DMORVAX7_SIMD=OFF")
    env.pop("PYTHONPATH", None)
    done = subprocess.run(["bash", "-c", command], cwd=cwd, env=env, capture_output=True,
                          text=True)
    assert done.returncode == 0, f"{command}\n{done.stdout[-3000:]}\n{done.stderr[-3000:]}"
    return done.stdout


def test_readme_route_then_editable_install(copy, tmp_path):
    commands = readme_install_commands()
    assert any("pip install" in c for c in commands)
    for command in commands:
        run(command, copy, tmp_path)
    venv = next(tmp_path.glob("*/bin/python")).parent.parent  # the README's environment
    python = venv / "bin" / "python"
    where = run(f"{python} -c 'import morvax7; print(morvax7.__file__, morvax7.debye1(1.0))'",
                tmp_path, tmp_path).split()
    assert where[0].startswith(str(venv)) and float(where[1]) == 0.7775046341122482

    run(f"{python} -m pip install --no-build-isolation -e .", copy, tmp_path)
    package = copy / "python" / "morvax7"
    for cwd in (tmp_path, copy / "python"):
        where = run(f"{python} -c 'import morvax7; print(morvax7.__file__)'", cwd, tmp_path)
        assert where.strip() == str(package / "__init__.py")
    assert (package / "__init__.pyi").is_file()  # the stub, for type checkers
