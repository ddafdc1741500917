#include "farm/server/ScaricoServer.h"

#include "farm/jobs/imports/ServerGuida.h"
#include "platform/File.h"

#include <QTime>

namespace korvine {
namespace {

constexpr std::array<const char*, NumeroFileMacchina> Etichette{"Image; ", "Info; ",  "Pos; ", "C; ",
                                                                "D; ",     "Extra; ", "F; "};

QString Ora()
{
    return QTime::currentTime().toString("HH:mm:ss");
}

/// Marks the file busy while its local copy is replaced; a failure leaves no copy.
Esito Scarica(TConnServer& server, const ParametriScarico& parametri, Condiviso<StatoScarico>& stato, FileMacchina file)
{
    const auto indice = static_cast<int>(file);
    const bool libero = stato.Modifica([&](StatoScarico& s) { return !std::exchange(s.InScarico[indice], true); });
    if (!libero)
        return Errore("Il file è in uso");
    const QString locale = parametri.CartellaLocale + parametri.Layout.Nome(file);
    std::ignore = EliminaFile(locale);
    // A JSON file takes the default bound; the camera's picture may be larger.
    const LimitiScarico limiti =
        file == FileMacchina::Immagine ? LimitiScarico{.MassimoByte = 32 * 1024 * 1024} : LimitiScarico{};
    const Esito riuscito =
        server.ScaricaFile(parametri.CartellaUtente + parametri.Layout.PercorsoRemoto(file), locale, true, limiti);
    if (!riuscito)
        std::ignore = EliminaFile(locale);
    stato.Modifica([&](StatoScarico& s) { s.InScarico[indice] = false; });
    return riuscito;
}

/// Whether the machine's folder lists without the settings file.
bool FileMancante(TConnServer& server, const ParametriScarico& parametri)
{
    const Risultato<QStringList> nomi = server.ElencaCartella(parametri.CartellaUtente);
    return nomi && !nomi->contains(parametri.Layout.FileFunzioneF, Qt::CaseInsensitive);
}

} // namespace

QString ScaricaDatiServer(const ParametriScarico& parametri, Condiviso<StatoScarico>& stato,
                          const std::stop_token& arresto)
{
    TConnServer server(parametri.Server, arresto);
    QString registro = Ora() + ": ";
    for (int i = 0; i < NumeroFileMacchina - 1 && !arresto.stop_requested(); ++i)
        if (bool(Scarica(server, parametri, stato, FileMacchina{i})))
            registro += Etichette[i];

    // A send left from an earlier login to this folder goes before the settings are fetched again.
    const auto [richiesta, invio] = stato.Modifica([](StatoScarico& s) {
        // Settings just fetched go up only once the window has read them into its own.
        const bool invio = s.InvioFunzioneF && s.ImpostazioniLette && !s.FunzioneFArrivata;
        if (invio)
            s.InvioFunzioneF = false; // a change made during the upload asks for another
        return std::pair{s.RichiestaFunzioneF && !invio, invio};
    });
    if (richiesta && !arresto.stop_requested()) {
        const Esito arrivata = Scarica(server, parametri, stato, FileMacchina::FunzioneF);
        if (arrivata)
            registro += Etichette[static_cast<int>(FileMacchina::FunzioneF)];
        // Only a folder that lists without it lacks the file: a fetch that stalled or was refused says why.
        const bool mancante = !arrivata && FileMancante(server, parametri);
        stato.Modifica([&](StatoScarico& s) {
            s.FunzioneFMancante = mancante;
            s.MotivoFunzioneF = arrivata || mancante ? QString() : arrivata.Motivo();
            if (arrivata) {
                s.RichiestaFunzioneF = false;
                s.FunzioneFArrivata = true;
            }
        });
    }
    if (invio) {
        // A closing window stops the fetches, but its last change still goes up, within the upload's own bounds.
        TConnServer senzaArresto(parametri.Server);
        TConnServer& invia = arresto.stop_requested() ? senzaArresto : server;
        const QString nome = parametri.Layout.FileFunzioneF;
        // Under a name of its own until it is whole, so that a cut connection never leaves the machine half a file.
        const Esito inviato =
            InviaFileSulServer(invia, parametri.CartellaLocale + nome, parametri.CartellaUtente, nome);
        if (inviato)
            registro += "InvioF; ";
        stato.Modifica([&](StatoScarico& s) {
            s.InvioFallito = !inviato;
            s.MotivoInvio = inviato ? QString() : inviato.Motivo();
            s.InvioFunzioneF |= !inviato;
        });
    }
    server.Disconnetti();
    return registro + " Fine: " + Ora();
}

CThrServer::CThrServer(ParametriScarico parametri, Condiviso<StatoScarico>& stato)
    : m_parametri(std::move(parametri)), m_stato(stato),
      m_filo([this](const std::stop_token& arresto) { Execute(arresto); })
{
}

CThrServer::~CThrServer()
{
    m_filo.request_stop();
}

void CThrServer::Execute(const std::stop_token& arresto)
{
    while (!arresto.stop_requested()) {
        // Those made ready from here on may have come too late for this cycle's upload.
        const auto [senzaCollegamento, pronti] = m_stato.Usa([](const StatoScarico& s) {
            return std::pair{s.SenzaCollegamento, s.InviiPronti};
        });
        if (!senzaCollegamento) {
            try {
                QString registro = ScaricaDatiServer(m_parametri, m_stato, arresto);
                m_stato.Modifica([&](StatoScarico& s) {
                    s.Registro.swap(registro);
                    ++s.Cicli;
                });
            } catch (const std::exception&) {
                // The next cycle starts afresh with a connection of its own.
            }
        }
        const int periodo = m_stato.Usa([](const StatoScarico& s) { return s.PeriodoAggiornamento; });
        AttendiCiclo(periodo > 0 ? Tick(periodo) : PausaPredefinita, pronti, arresto);
    }
    m_finito = true;
}

void CThrServer::AttendiCiclo(Tick pausa, int pronti, const std::stop_token& arresto)
{
    const auto fine = std::chrono::steady_clock::now() + pausa;
    std::uint64_t vista = 0;
    while (!arresto.stop_requested()) {
        // A change that the window has made ready goes up now, not a whole period later.
        if (m_stato.Usa([&](const StatoScarico& s) { return s.InviiPronti != pronti && s.InvioFunzioneF; }))
            return;
        const auto resto = std::chrono::ceil<Tick>(fine - std::chrono::steady_clock::now());
        if (resto <= Tick(0))
            return;
        m_stato.AttendiModifica(vista, resto, arresto);
    }
}

} // namespace korvine
