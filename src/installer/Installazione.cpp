#include "installer/Installazione.h"

#include "installer/Destinazione.h"
#include "installer/ImpostazioniIniziali.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Scrivania.h"
#include "platform/Tentativi.h"
#include "platform/Traduttore.h"

namespace korvine::kitbara {
namespace {

/// Where the jobs go when the folder chosen for them holds the user's own files: the first folder beside the program,
/// "Data", "Data2" and so on, that is missing or empty.
QString CartellaDatiPropria(const Destinazione& destinazione)
{
    for (int numero = 1;; ++numero) {
        const QString cartella =
            destinazione.PercorsoProgramma + "/Data" + (numero > 1 ? QString::number(numero) : QString());
        if (!QFileInfo::exists(RisolviPercorso(cartella)) || (EsisteCartella(cartella) && Vuota(cartella)))
            return cartella;
    }
}

/// Its settings or its program, there or a few folders down: moved aside, that installation would no longer start.
bool InstallazioneIn(const QString& cartella, int livelli = 3)
{
    if (RiconosciInstallazione(cartella) || EsisteFile(cartella + '/' + Prodotto::FileExe) ||
        EsisteFile(cartella + '/' + Prodotto::FileIni))
        return true;
    if (livelli == 0)
        return false;
    for (const QFileInfo& sotto : QDir(cartella).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!sotto.isSymLink() && InstallazioneIn(sotto.filePath(), livelli - 1))
            return true;
    return false;
}

/// What happens to the data folder of a new installation.
struct SceltaDati {
    QString Cartella;      ///< The one that the program will use, without a final slash.
    bool Lasciata = false; ///< Kept as it is, with whatever it holds: nothing of the medium goes in.
};

/// A new installation starts with no jobs: a data folder that is there is put aside, never emptied. One that holds
/// anything may be another installation's or the user's own, and moves only if the user agrees; another
/// installation's program folder never moves. On "No" another
/// installation's jobs are shared as they are; the user's own files are never written among, so the jobs go to a
/// folder of their own beside the program, which the question names.
SceltaDati LiberaCartellaDati(const Supporto& supporto, const Destinazione& destinazione,
                              const DialogoInstallazione& dialogo)
{
    const QString dati = RisolviPercorso(destinazione.PercorsoDati);
    if (Dentro(destinazione.PercorsoProgramma, dati) || RacchiudeProtetta(dati, supporto.Origine()))
        throw Errore(Format(supporto.Traduci("StrDataFolderNotAllowed"), dati));
    if (!EsisteCartella(dati))
        return {destinazione.PercorsoDati};

    int numero = 1;
    const auto vecchia = [&] { return dati + "_old" + QString::number(numero); };
    while (QFileInfo::exists(vecchia()))
        ++numero;
    if (!Vuota(dati)) {
        // Looked for first: an installation may keep its job archive beside its program.
        if (InstallazioneIn(dati)) {
            // Never moved: the jobs go beside the new program, or nothing happens at all.
            const QString propria = CartellaDatiPropria(destinazione);
            if (!dialogo.Conferma(
                    Format(supporto.Traduci("StrDataFolderIsInstallation"), dati, RisolviPercorso(propria))))
                throw Errore(supporto.Traduci("StrInstallationStopped"));
            return {propria};
        }
        if (!CartellaAltrui(dati, supporto.Origine(), Prodotto::ArchivioLavori)) {
            if (!dialogo.Conferma(Format(supporto.Traduci("StrMoveDataFolder"), dati, vecchia())))
                return {destinazione.PercorsoDati, true};
        } else {
            const QString propria = CartellaDatiPropria(destinazione);
            if (!dialogo.Conferma(
                    Format(supporto.Traduci("StrMoveOtherFolder"), dati, vecchia(), RisolviPercorso(propria))))
                return {propria};
        }
    }
    if (!QDir().rename(dati, vecchia()))
        throw Errore(TraduciFormato("Impossibile creare la cartella %s", vecchia()));
    return {destinazione.PercorsoDati};
}

/// Leaves the destination writable even when the copy fails for that reason, so that the next run succeeds.
Esito Copia(const QString& origine, const QString& arrivo)
{
    const Esito esito = CopiaFile(origine, arrivo);
    const QString file = RisolviPercorso(arrivo);
    QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
    return esito;
}

/// Never replaces a file whose backup failed.
Esito SalvaESostituisci(const FileDaCopiare& file)
{
    QString copia = RisolviPercorso(file.Arrivo) + ".OLD";
    while (EsisteFile(copia))
        copia += ".OLD";
    const Esito salvata = Copia(file.Arrivo, copia);
    return salvata ? Copia(file.Origine, file.Arrivo) : salvata;
}

Esito Esegui(const FileDaCopiare& file)
{
    using enum ModoCopia;
    const bool presente = EsisteFile(file.Arrivo);
    switch (file.Modo) {
    case Elimina: return EliminaFile(file.Arrivo);
    case Sostituisci:
    case FacoltativoSostituisci: return Copia(file.Origine, file.Arrivo);
    case SeAssente:
    case FacoltativoSeAssente:
    case Chiedi:
    case FacoltativoChiedi: return presente ? Esito() : Copia(file.Origine, file.Arrivo);
    case SostituisciConCopia: return presente ? SalvaESostituisci(file) : Copia(file.Origine, file.Arrivo);
    }
    return {};
}

class Installatore {
public:
    Installatore(const Supporto& supporto, const Destinazione& destinazione, const DialogoInstallazione& dialogo)
        : m_supporto(supporto), m_destinazione(destinazione), m_dialogo(dialogo)
    {
    }

    QStringList Installa()
    {
        if (!Annota(Tenta([this] { PreparaCartelle(); })))
            return m_errori;
        ScartaMancanti();
        RaccogliRisposte();
        CopiaTutto();
        if (m_supporto.CreaCollegamenti)
            CreaCollegamenti();
        Annota(ScriviIniProgramma(m_destinazione, m_lista.Built));
        Annota(CompletaIniCAD(m_destinazione, m_lista, m_supporto.LinguaScelta()));
        if (const QString barre = NelProgramma("TOOLSBAR.INI"); !EsisteFile(barre) && EsisteFile(m_lista.ModelloBarre))
            Annota(Copia(m_lista.ModelloBarre, barre));
        return m_errori;
    }

private:
    bool Annota(const Esito& esito)
    {
        if (!esito)
            m_errori.append(esito.Motivo());
        return static_cast<bool>(esito);
    }

    QString NelProgramma(const QString& nome) const { return m_destinazione.PercorsoProgramma + '/' + nome; }

    /// Settles the data folder before the copy list is read, since the list's "%2" stands for it.
    void PreparaCartelle()
    {
        // The program never goes among the user's files, nor onto the medium; an update goes where it was.
        const QString programma = m_destinazione.PercorsoProgramma;
        if (programma.isEmpty() || (!m_destinazione.ModoAggiorna && CartellaAltrui(programma, m_supporto.Origine())))
            throw Errore(Format(m_supporto.Traduci("StrProgramFolderNotAllowed"), RisolviPercorso(programma)));
        // An update keeps the jobs where the installation has them, whatever folder was browsed to.
        if (m_destinazione.ModoAggiorna && RiconosciInstallazione(programma))
            m_destinazione.PercorsoDati = DestinazioneIn(programma).PercorsoDati;
        // One that an earlier version of this installer left naming a folder of the user's gets nothing of the
        // medium there.
        const SceltaDati scelta = m_destinazione.ModoAggiorna
                                      ? SceltaDati{m_destinazione.PercorsoDati,
                                                   CartellaAltrui(m_destinazione.PercorsoDati, m_supporto.Origine(),
                                                                  Prodotto::ArchivioLavori)}
                                      : LiberaCartellaDati(m_supporto, m_destinazione, m_dialogo);
        m_destinazione.PercorsoDati = scelta.Cartella;
        m_lista = LeggiListaCopia(m_supporto, m_destinazione);
        if (scelta.Lasciata)
            LasciaDati();
        Esigi(CreaCartella(m_destinazione.PercorsoProgramma));
        Esigi(CreaCartella(m_destinazione.PercorsoDati));
        for (const QString& cartella : m_lista.Cartelle)
            Annota(CreaCartella(cartella));
    }

    /// Nothing of the medium goes into another installation's data folder that the user chose to keep as it is.
    void LasciaDati()
    {
        const QString dati = m_destinazione.PercorsoDati;
        std::erase_if(m_lista.File, [&](const FileDaCopiare& file) { return Dentro(file.Arrivo, dati); });
        m_lista.Cartelle.removeIf([&](const QString& cartella) { return Dentro(cartella, dati); });
    }

    void ScartaMancanti()
    {
        std::erase_if(m_lista.File, [this](const FileDaCopiare& file) {
            if (file.Modo == ModoCopia::Elimina || EsisteFile(file.Origine))
                return false;
            if (!file.Facoltativo()) {
                m_errori.append(Format(m_supporto.Traduci("StrFileNotFound"), NomeDelFile(file.Origine),
                                       CartellaDelFile(file.Origine)));
                m_dialogo.Avvisa(m_errori.back());
            }
            return true;
        });
    }

    /// A question that is answered yes becomes a replacement with a backup; any other leaves the file alone.
    void RaccogliRisposte()
    {
        auto inDubbio = m_lista.File | std::views::filter([](const FileDaCopiare& file) {
                            return file.ConDomanda() && EsisteFile(file.Arrivo);
                        });
        const std::vector<FileDaCopiare> domande(inDubbio.begin(), inDubbio.end());
        if (domande.empty())
            return;
        const std::vector<bool> risposte =
            m_destinazione.ModoAggiorna ? m_dialogo.Chiedi(domande) : std::vector(domande.size(), true);
        for (std::size_t i = 0; FileDaCopiare & file : inDubbio)
            if (risposte.at(i++))
                file.Modo = ModoCopia::SostituisciConCopia;
    }

    /// The settings and the shortcuts that follow the files are the last step, so a copy never reaches 100 %.
    void CopiaTutto()
    {
        for (std::size_t fatti = 0; const FileDaCopiare& file : m_lista.File) {
            m_dialogo.AggiornaProgresso(file, static_cast<int>(++fatti * 100 / (m_lista.File.size() + 1)));
            Annota(Esegui(file));
        }
    }

    void CreaCollegamenti()
    {
        const QString nome = m_supporto.NomeEdizione();
        const QString programma = RisolviPercorso(NelProgramma(Prodotto::FileExe));
        const QString icona = NelProgramma(Format("ICO_%s.ico", Prodotto::Lettera));
        Annota(CreaCollegamento(programma, nome, LuogoCollegamento::Scrivania, icona));
        Annota(CreaCollegamento(programma, nome + '/' + nome, LuogoCollegamento::MenuProgrammi, icona));
    }

    const Supporto& m_supporto;
    Destinazione m_destinazione;
    const DialogoInstallazione& m_dialogo;
    ListaCopia m_lista;
    QStringList m_errori;
};

} // namespace

QStringList Installa(const Supporto& supporto, const Destinazione& destinazione, const DialogoInstallazione& dialogo)
{
    return Installatore(supporto, destinazione, dialogo).Installa();
}

} // namespace korvine::kitbara
