// A complex number of MPC at a chosen precision, owned by value: the
// arithmetic of refinement beyond double precision.
#ifndef PLEXAS_ENGINE_MP_COMPLEX_H
#define PLEXAS_ENGINE_MP_COMPLEX_H

#include <mpc.h>

#include <string>

#include "engine/complex.h"

class Mp {
  public:
    explicit Mp(mpfr_prec_t bits = 53);
    Mp(complex z, mpfr_prec_t bits);
    Mp(const Mp &o);
    Mp &operator=(const Mp &o);
    ~Mp();

    mpc_ptr get() { return z_; }
    mpc_srcptr get() const { return z_; }
    mpfr_prec_t bits() const { return mpfr_get_prec(mpc_realref(z_)); }
    // Rounded to the nearest double.
    complex to_double() const;

    friend Mp operator+(const Mp &a, const Mp &b);
    friend Mp operator-(const Mp &a, const Mp &b);
    friend Mp operator*(const Mp &a, const Mp &b);
    friend Mp operator/(const Mp &a, const Mp &b);
    Mp operator-() const;
    Mp scaled(long k) const;  // times the integer k
    Mp power(long n) const;   // to the power n >= 0
    // |z| as a double (exact enough for comparisons of sizes).
    double abs() const;

  private:
    mpc_t z_;
};

// The complex number as "re + i im" or "re - i im", each part written with
// `decimals` digits after the point (a part that rounds to zero as 0.000...,
// never -0.000...).
std::string mp_text(const Mp &z, int decimals);
// Decimals that give z `digits` significant digits as a whole (relative to
// the larger part; at least 0).
int decimals_for(const Mp &z, int digits);

#endif
