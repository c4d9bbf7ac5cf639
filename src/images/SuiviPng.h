#pragma once

#include "SuiviImage.h"

#include <QByteArray>

// A PNG's header, for the size it announces: its decoder reads no further than the picture and
// fails on one cut short, but refuses a picture of more rows or columns than it takes as it does
// a damaged one.
class SuiviPng final : public SuiviImage
{
public:
    qint64 suivre(QByteArrayView octets, qint64 position) override;
    bool entiere(bool) const override { return true; }
    QSize horsLimite() const override;

    // The most rows and columns the decoder takes.
    static constexpr quint32 CoteMax = 1000000;

private:
    QByteArray m_entete; // the signature and the header's first chunk, up to the size
};
