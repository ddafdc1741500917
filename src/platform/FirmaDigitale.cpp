/*
 * Checks detached Ed25519 signatures with libsodium and hashes files with SHA-256; the two
 * functions share no state, and each reports failure through its return value, false or an empty
 * array.
 */
#include "platform/FirmaDigitale.h"

#include "platform/FileInLettura.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace korvine {

static_assert(LunghezzaChiaveFirma == crypto_sign_PUBLICKEYBYTES);

bool VerificaFirma(QByteArrayView messaggio, QByteArrayView firma, QByteArrayView chiavePubblica)
{
    // The verify call takes no length for the signature or the key, so both are checked first.
    // sodium_init gives 1 when already initialised, hence only negatives fail.
    if (sodium_init() < 0 || firma.size() != crypto_sign_BYTES || chiavePubblica.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(firma.data()),
                                       reinterpret_cast<const unsigned char*>(messaggio.data()),
                                       static_cast<unsigned long long>(messaggio.size()),
                                       reinterpret_cast<const unsigned char*>(chiavePubblica.data())) == 0;
}

QByteArray ImprontaFile(const QString& percorso)
{
    FileInLettura file;
    QCryptographicHash impronta(QCryptographicHash::Sha256);
    if (!file.Apri(percorso) || !impronta.addData(&file))
        return {};
    return impronta.result().toHex();
}

} // namespace korvine
