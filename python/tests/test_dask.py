"""The ufuncs on arrays larger than memory or one machine: chunked dask
arrays evaluated by a dask.distributed cluster of worker processes, and
xarray's labelled arrays, lazily or not. Results are NumPy's, bit for bit."""
import os

import numpy as np
import pytest

import morvax7

da = pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")
xarray = pytest.importorskip("xarray")

# distributed's use of tornado, not this package.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")

# Arguments of both signs, so that some are rejected, with NaNs among them.
X = np.concatenate([np.linspace(-5.0, 60.0, 40001), [np.nan, np.inf, -np.inf]])


@pytest.fixture(scope="module")
def client():
    """A cluster of two worker processes on this machine."""
    with distributed.LocalCluster(n_workers=2, threads_per_worker=2, processes=True,
                                  dashboard_address=None, silence_logs=40) as cluster, \
            distributed.Client(cluster) as c:
        yield c


def bits(a):
    return np.asarray(a).view(np.uint64 if a.dtype == np.float64 else np.uint32)


@pytest.mark.parametrize("dtype", [np.float64, np.float32])
def test_dask_array_on_a_cluster_is_numpy_bit_for_bit(client, dtype):
    x = X.astype(dtype)
    lazy = da.from_array(x, chunks=3001)
    # The values of the rejected arguments, and in float32 those past its
    # range, are the NumPy call's too.
    with morvax7.errstate(all="ignore"), np.errstate(over="ignore"):
        for name in ("struve_h0", "debye3", "airy_bi_int", "tran05"):
            f = getattr(morvax7, name)
            y = f(lazy)
            assert isinstance(y, da.Array) and y.dtype == dtype  # nothing computed yet
            computed = client.compute(y).result()
            np.testing.assert_array_equal(bits(computed), bits(f(x)), name)


def test_workers_are_other_processes(client):
    pids = set(client.run(os.getpid).values())
    assert len(pids) == 2 and os.getpid() not in pids


def test_xarray_keeps_dims_and_coords_lazily_or_not(client):
    coords = {"t": np.arange(4), "x": np.linspace(0.0, 10.0, 201)}
    data = xarray.DataArray(np.add.outer(np.arange(4.0), coords["x"]), dims=("t", "x"),
                            coords=coords, name="argument")
    expected = morvax7.struve_l1(data.values)

    direct = morvax7.struve_l1(data)
    assert direct.dims == ("t", "x") and direct.coords.to_dataset().identical(data.coords.to_dataset())
    np.testing.assert_array_equal(bits(direct.values), bits(expected))

    chunked = data.chunk({"x": 50})
    lazy = xarray.apply_ufunc(morvax7.struve_l1, chunked, dask="parallelized",
                              output_dtypes=[np.float64])
    assert lazy.chunks == chunked.chunks
    assert lazy.dims == ("t", "x") and lazy.coords.to_dataset().identical(data.coords.to_dataset())
    computed = client.compute(lazy).result()
    np.testing.assert_array_equal(bits(computed.values), bits(expected))
