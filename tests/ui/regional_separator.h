#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include "expected.h"

// The decimal separator the computed texts must use, from the locale the test runs under.
inline QString regionalSeparator() {
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("fr_")) {
        return ",";
    }
    if (locale.startsWith("ar_")) {
        return QString::fromUtf8("\u066B");
    }
    if (locale.startsWith("en_")) {
        return ".";
    }
    qFatal("run this test with LC_ALL set to a French, English or Arabic locale");
}

// A text written with a comma, as it reads under the test's locale: each comma between two digits
// is a decimal one.
inline QString regional(QString text) {
    return text.replace(QRegularExpression("(\\d),(\\d)"), "\\1" + regionalSeparator() + "\\2");
}

// The texts the pages must write under the test's locale: the output voltage for R1 in ohms, R1
// for a wanted voltage of n hundredths of a volt, and the range a real circuit gives.
inline QString expectedOutputVoltageText(long long r1) {
    return QString::fromStdString(
        expected::outputVoltageText(r1, regionalSeparator().toStdString()));
}

inline QString expectedR1Text(long long n) {
    return QString::fromStdString(expected::resistorText(n, regionalSeparator().toStdString()));
}

// The range a real circuit gives with R1 in hundredths of an ohm.
inline QString expectedRealWorldRangeText(long long r1Hundredths) {
    return QString::fromStdString(
        expected::realWorldRangeText(r1Hundredths, regionalSeparator().toStdString()));
}
