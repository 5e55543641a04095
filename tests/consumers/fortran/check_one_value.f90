! A Fortran program outside the project: checks one tabulated value through
! the C interface, declared with bind(C).
program check_one_value
  use, intrinsic :: iso_c_binding, only: c_double, c_int32_t
  implicit none
  interface
    real(c_double) function morvax7_tran05(x) bind(C, name="morvax7_tran05")
      import :: c_double
      real(c_double), value :: x
    end function
    subroutine morvax7_tran05_values(cursor, x, fx) bind(C, name="morvax7_tran05_values")
      import :: c_double, c_int32_t
      integer(c_int32_t) :: cursor
      real(c_double) :: x, fx
    end subroutine
  end interface
  integer(c_int32_t) :: cursor
  real(c_double) :: x, fx, f

  cursor = 0
  call morvax7_tran05_values(cursor, x, fx)
  f = morvax7_tran05(x)
  print '(a, es24.16, a, es24.16)', 'tran05 = ', f, ', table ', fx
  if (cursor /= 1 .or. abs(f - fx) > 4e-16_c_double * abs(fx)) stop 1
end program check_one_value
