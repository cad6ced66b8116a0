// The unicritical angle theta = num/den (turns) of z^d + C: taking it and
// building the main plexa from it.
#ifndef PLEXAS_COMMANDS_UNICRITICAL_ANGLE_H
#define PLEXAS_COMMANDS_UNICRITICAL_ANGLE_H

// True when the critical angles num/(deg den) and (num + den)/(deg den) of
// the angle num/den in degree deg can be formed: num + den and deg * den fit
// in a long.  (The orbit arithmetic beyond them is exact for all longs.)
bool unicritical_angle_fits(long num, long den, long deg);

enum class AngleOutcome {
    kTaken,        // num, den, d hold the angle; the plexa can be built
    kTooLarge,     // its critical angles do not fit (unicritical_angle_fits)
    kNoFraction,   // the expansion has no fraction held exactly in a long
    kNoExpansion,  // the fraction has no expansion of at most 99 digits
    kBadDigit,     // an expansion digit is below 0 or not below the degree
};

// Takes n/dn in degree deg, modulo 1 and in lowest terms, into num, den and d
// (also when it is too large).  Writes no log line.
AngleOutcome take_unicritical_angle(long n, long dn, long deg);

// "Set Repeating Expansion": take_unicritical_angle, then the angle's
// expansion into Leading_Part and Repeating_Part (frac_to_dec) and its sector
// sequence into sec_str.  kNoExpansion leaves both digit arrays empty and
// sec_str as it was.  Every outcome but kTaken writes its reason to the log
// (a zero denominator, an angle too large, no expansion of 99 digits).
AngleOutcome take_repeating_expansion(long n, long dn, long deg);

// The log line for an angle n/dn (dn > 0) that has no deg-ary expansion of
// at most 99 digits.
void report_no_expansion(long n, long dn, long deg);

// Builds sp for num/den (globals) in degree d: the critical angles
// num/(d den) and (num + den)/(d den), the two neighbouring preimages of
// num/den under multiplication by d; then reads the polynomial off (setABC:
// C).  The angle must have been taken (kTaken).  True when the orbit has
// legs; false after "ORBIT TOO LONG" (sp without legs, C unchanged).
bool build_unicritical_plexa();

#endif
