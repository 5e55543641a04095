# The compiled module, as far as the package's Python code uses it; the
# package's stub (__init__.pyi) types what users see.
from contextvars import ContextVar
from typing import Any

_errstate: ContextVar[tuple[str, str, bool]]

def reference_table(i: int, /) -> tuple[Any, Any]: ...
def __getattr__(name: str) -> Any: ...
