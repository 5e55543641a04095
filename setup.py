"""Builds the package morvax7 with the project's own CMake build.

setuptools only drives it: CMake compiles the library and the extension
module with the project's flags, and its install component "python" puts the
whole package (Python files, type stub, extension) where setuptools packs
the wheel from. The version is the CMake project's.

Why setuptools and not scikit-build: the scikit-build of Debian 12 (0.16) is
the older scikit-build, itself a layer over setuptools that needs a setup.py
too, and installs every install rule of the project (the C++ headers,
archives and CMake files) unless told otherwise; its successor,
scikit-build-core, is not packaged. setuptools is what pip itself depends
on, so the offline build (pip install --no-build-isolation .) needs nothing
more, and this file is all the glue there is.
"""
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


class CMakePackage(build_ext):
    def build_extension(self, ext):
        # In the build folder of the source tree, one CMake build per Python
        # version, which every later build reuses: an editable install
        # (whose setuptools folders are temporary) after an install, or a
        # second install, compiles only what changed.
        base = Path(self.get_finalized_command("build").build_base).resolve()
        build = base / f"cmake-{sys.implementation.cache_tag}"
        # The folder of the extension module is the package's.
        target = Path(self.get_ext_fullpath(ext.name)).resolve().parent.parent
        # CMAKE_ARGS in the environment adds options, e.g. -DMORVAX7_SIMD_TARGETS=AVX2.
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DBUILD_SHARED_LIBS=OFF", "-DMORVAX7_PYTHON=ON",
                        "-DMORVAX7_BUILD_TESTS=OFF", "-DMORVAX7_BUILD_BENCHMARKS=OFF",
                        f"-DPython3_EXECUTABLE={sys.executable}",
                        "-DMORVAX7_PYTHON_INSTALL_DIR=.",
                        *shlex.split(os.environ.get("CMAKE_ARGS", ""))], check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(os.cpu_count() or 1, 8)))
        subprocess.run(["cmake", "--build", str(build), "--target", "morvax7_python",
                        "--parallel", jobs], check=True)
        subprocess.run(["cmake", "--install", str(build), "--component", "python",
                        "--prefix", str(target)], check=True)

    def copy_extensions_to_source(self):
        # An editable install runs the package from python/morvax7, where
        # setuptools copies the extension module; the type stubs CMake makes
        # from the templates STUB.pyi.in go beside it.
        super().copy_extensions_to_source()
        build_py = self.get_finalized_command("build_py")
        for ext in self.extensions:
            inplace, built = (Path(f) for f in self._get_inplace_equivalent(build_py, ext))
            for template in inplace.parent.glob("*.pyi.in"):
                self.copy_file(str(built.with_name(template.stem)),
                               str(inplace.with_name(template.stem)))


def cmake_requirement():
    """The cmake distribution from the package index, unless a CMake recent
    enough for CMakeLists.txt is installed already."""
    try:
        out = subprocess.run(["cmake", "--version"], capture_output=True, text=True).stdout
        version = tuple(int(v) for v in re.match(r"cmake version (\d+)\.(\d+)", out).groups())
    except (OSError, AttributeError):
        version = (0, 0)
    return [] if version >= (3, 20) else ["cmake>=3.20"]


def cmake_project_version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(morvax7 VERSION ([0-9.]+)", text).group(1)


# The package's Python files are CMake's to install too (with the stub and
# the extension); naming the package's folder lets an editable install run it
# from the source.
setup(version=cmake_project_version(),
      packages=["morvax7"],
      package_dir={"morvax7": "python/morvax7"},
      py_modules=[],
      ext_modules=[Extension("morvax7._ufuncs", sources=[])],
      cmdclass={"build_ext": CMakePackage},
      setup_requires=cmake_requirement(),
      options={"build": {"build_base": "build-wheel"}})
