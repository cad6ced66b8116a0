#include "engine/complex.h"

complex polar(double r, double theta) {
    complex t = {r * std::cos(theta), r * std::sin(theta)};
    return t;
}

double c_arg(complex a) {
    if (a.x == 0.0 && a.y == 0.0) return 0.0;
    double t = std::atan2(a.y, a.x);
    if (t < 0.0) t += kTwoPi;
    return t;
}

complex c_sqrt(complex a) {
    return polar(std::sqrt(c_abs(a)), c_arg(a) / 2.0);
}

complex c_cbrt(complex a) {
    return polar(std::pow(c_abs(a), 0.3333333333333333), c_arg(a) / 3.0);
}

complex c_root(complex a, long d, long k) {
    double dd = static_cast<double>(d);
    double theta = c_arg(a) / dd + (static_cast<double>(k) * kTwoPi) / dd;
    return polar(std::pow(c_abs(a), 1.0 / dd), theta);
}

long gcd(long a, long b) {
    // Iterative form of the recursion gcd(a, b) = gcd(b, a mod b).  A divisor
    // of -1 always leaves remainder 0; it is taken out because LONG_MIN % -1
    // is undefined in C++.
    while (b != 0) {
        long r = (b == -1) ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}
