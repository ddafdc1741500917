// Signatures and digests that tell whether a file comes, unchanged, from its maker.
#pragma once

#include <QByteArray>

namespace korvine {

inline constexpr int LunghezzaChiaveFirma = 32;

/// Whether `firma` is the Ed25519 signature of `messaggio` by the holder of the 32-byte `chiavePubblica`. Anything
/// malformed is a bad signature.
bool VerificaFirma(QByteArrayView messaggio, QByteArrayView firma, QByteArrayView chiavePubblica);

/// The SHA-256 digest of a file in lower-case hexadecimal; empty when it cannot be read.
QByteArray ImprontaFile(const QString& percorso);

} // namespace korvine
