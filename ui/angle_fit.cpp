// Overflow test for the unicritical angles that an expansion can produce.
#include "ui/angle_fit.h"

bool unicritical_angle_fits(long num, long den, long deg) {
    long sum = 0;
    long plexa_den = 0;
    return !__builtin_add_overflow(num, den, &sum) && !__builtin_mul_overflow(deg, den, &plexa_den);
}
