// A real FTP server on the loopback address, for as long as the object lives.
#pragma once

#include "platform/ConnessioneFtp.h"
#include "support/Ambiente.h"
#include "support/Figlio.h"

namespace korvine {

/// Serves its own folder, and misbehaves by name: a file whose name holds "TRONCO" is cut half-way; the listing of a
/// folder "APPESA" never answers, that of "VIETATA" is refused, and that of "VUOTA" is answered with "550 No files".
class ServerFtp : public CartellaDiProva {
public:
    ServerFtp();
    ~ServerFtp();

    ProfiloServer Profilo() const;
    /// Makes this the program's server: section [Server] of its ini, and the password's variable.
    void ImpostaComeServerProgramma() const;

private:
    Figlio m_processo;
    int m_porta = 0;
};

} // namespace korvine
