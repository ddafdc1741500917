// A real FTP server on the loopback address, for as long as the object lives.
#pragma once

#include "platform/ConnessioneFtp.h"
#include "support/Ambiente.h"
#include "support/Figlio.h"

namespace korvine {

/// Serves its own folder, and misbehaves by name: a file whose name holds "TRONCO" is cut half-way, "SENZAFINE" never
/// ends, "GOCCIA" trickles and "FERMA" stalls; the listing of a folder "APPESA" never answers, that of "VIETATA" is
/// refused, and that of "VUOTA" is answered with "550 No files".
class ServerFtp : public CartellaDiProva {
public:
    /// With TLS, the server offers it (but does not require it) with a certificate of its own, made afresh.
    enum class Cifratura { Nessuna, Tls };

    explicit ServerFtp(Cifratura cifratura = Cifratura::Nessuna);
    ~ServerFtp();

    /// The server's certificate is not in the system's store: the profile trusts it by name.
    ProfiloServer Profilo() const;
    /// The command lines that the server received, in order, passwords too.
    QStringList Comandi() const;
    /// The server's certificate; empty without TLS.
    const QString& Certificato() const { return m_certificato; }
    /// Makes this the program's server: section [Server] of its ini, and the password's variable.
    void ImpostaComeServerProgramma() const;

private:
    CartellaDiProva m_registro;
    Figlio m_processo;
    int m_porta = 0;
    QString m_certificato;
};

} // namespace korvine
