#include "farm/jobs/survey/ui/FinPunto.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/printing/TabellaReport.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/ComandiPunti.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "platform/Conversioni.h"
#include "platform/PagineCodici.h"
#include "platform/Testo.h"

#include <QComboBox>

namespace korvine {
namespace {

constexpr const char* Sezione = "DIS_PUNTO";

/// The notes in use, those of the first height field first.
QStringList ElencaNotePunti(const std::vector<PuntoLavoro>& punti)
{
    QStringList note;
    for (const QString& campo : ElencaCampiQuota()) {
        const int numero = NumeroCampoQuota(campo);
        for (const PuntoLavoro& punto : punti)
            if (const QString nota = punto.NotaDi(numero); !VistaSenzaSpazi(nota).isEmpty())
                note << nota;
    }
    note.removeDuplicates();
    return note;
}

QStringList ElencaNomiPunti(const std::vector<PuntoLavoro>& punti)
{
    QStringList voci;
    for (const PuntoLavoro& punto : punti)
        voci << punto.Nome + ' ' + punto.Descrizione;
    return voci;
}

/// Adds a height field with that label to the current job, and gives its name.
std::optional<QString> AggiungiRilievo(const QString& etichetta)
{
    Tabella punti;
    if (!ApriTabella(punti, FileLavoro(FileDi::Punti)))
        return std::nullopt;
    const Risultato<int> numero = AggiungiCampoQuota(punti, Lavoro.LavoroCorrente);
    if (!RiuscitoOAvvisa(numero))
        return std::nullopt;
    ImpostaDescrizioneCampoLavoro(Lavoro.LavoroCorrente, etichetta, NomeCampoQuota(*numero));
    return NomeCampoQuota(*numero);
}

/// The description, the segments and the choice of the survey are settings that only the file holds.
class TFinPunto : public Dialogo {
public:
    TFinPunto(ModoCreaPunto modo, const std::vector<PuntoLavoro>& punti)
        : Dialogo("FinPunto", Titolo(modo)), m_punti(punti), m_voci(ElencaNomiPunti(punti))
    {
        Carica();
        m_nome = NuovoNomePunto(m_dati.PrefissoPunto, m_dati.SuffissoPunto);
        const Elemento ripeti = Spunta("Ripeti", "Ripeti", m_dati.RipetiPunto).VisibileSe([modo] {
            return modo == ModoCreaPunto::DaGrafica;
        });
        Componi({InLinea({TendinaLunga("NomePunto", "Numero:", m_nome, m_voci).SoloPagina(m_pagina), ripeti}),
                 InLinea({CampoTesto("Prefisso", "Prefisso:", m_dati.PrefissoPunto).Larghezza(8).SoloPagina(m_pagina),
                          CampoTesto("Suffisso", "Suffisso:", m_dati.SuffissoPunto).Larghezza(8).SoloPagina(m_pagina)}),
                 TendinaLunga("Note", "Nota:", m_dati.NotaPunto, ElencaNotePunti(punti)).SoloPagina(m_pagina),
                 InLinea({CampoTesto("Quota", "Quota:", m_quota)
                              .Larghezza(8)
                              // Left empty it is 0, as it always was; a typo must not become a height of 0.
                              .Verifica(
                                  [this] { return TagliaSpazi(m_quota).isEmpty() || LeggiMisura(m_quota).has_value(); },
                                  Frase("Quota non valida")),
                          Spunta("Quotaosnap", "Quota da osnap", m_dati.QuotaDaOsnap)})},
                {PulsanteOk("OK", "OK"), PulsanteAnnulla("Annulla")});
        AllaConferma([this] { return Conferma(); });
    }

    /// What the command starts with; nothing when the new survey that it needs cannot be added.
    std::optional<ParametriCreaPunto> Parametri()
    {
        const qsizetype voce = m_voci.indexOf(m_nome);
        m_dati.NomePuntoCorrente = TagliaSpazi(voce >= 0 ? m_punti[voce].Nome : m_nome);
        // As the field checked it; left empty, 0 as it always was: a point of unknown height would leave the plan,
        // which draws none unless its hidden setting asks.
        m_dati.QuotaPunto = TagliaSpazi(m_quota).isEmpty() ? 0 : LeggiMisura(m_quota).value_or(QuotaMancante);
        if (m_dati.TutteLeQuote)
            return m_dati;
        const std::optional<QString> campo =
            NuovoRilievo() ? AggiungiRilievo(ConvertiMaiuscolo(m_nomeNuovo)) : ElencaCampiQuota().value(0);
        if (!campo)
            return std::nullopt;
        m_dati.CampoQuotaPunto = *campo;
        return m_dati;
    }

private:
    static QString Titolo(ModoCreaPunto modo)
    {
        const QString titolo = modo == ModoCreaPunto::DaGrafica ? TraduciDizionario("Crea punto da grafica")
                                                                : TraduciDizionario("Crea punti su polilinea");
        return titolo + " - " + Lavoro.LavoroCorrente;
    }

    /// A box that does not measure its items, which may be very many, and does not complete what is typed.
    Elemento TendinaLunga(const QString& nome, const Didascalia& etichetta, QString& valore, const QStringList& righe)
    {
        QComboBox* tendina = nullptr;
        const Elemento elemento = TendinaLibera(nome, etichetta, valore, righe).In(tendina);
        tendina->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        tendina->setMinimumContentsLength(16);
        tendina->setCompleter(nullptr);
        return elemento;
    }

    /// A single survey is a new one, unless the job's first is still without points.
    bool NuovoRilievo() const { return !m_dati.TutteLeQuote && (!m_punti.empty() || ElencaCampiQuota().isEmpty()); }

    /// The complaint about a name or a note that its field in the points table cannot hold whole; empty when it can.
    QString ReclamoLunghezza(const QString& testo, const QString& campo) const
    {
        const std::optional<int> indice = m_campi ? TrovaCampo(*m_campi, campo) : std::nullopt;
        return indice ? ReclamoLarghezza(testo, (*m_campi)[*indice].Larghezza, m_pagina) : QString();
    }

    bool Conferma()
    {
        // The table would refuse them only at the click, once the form is gone; a name picked from the list is a
        // point's own.
        const QString nome = TagliaSpazi(m_nome);
        // The points report prints the names that these make.
        const QString etichetta = TraduciDizionario("Numero:");
        for (const QString& reclamo : {m_voci.contains(m_nome) ? QString() : ReclamoLunghezza(nome, "NUM"),
                                       ReclamoLunghezza(m_dati.NotaPunto, NomeCampoNota(1)),
                                       m_voci.contains(m_nome) ? QString() : ReclamoSeparatoreReport(nome, etichetta),
                                       ReclamoSeparatoreReport(m_dati.PrefissoPunto, TraduciDizionario("Prefisso:")),
                                       ReclamoSeparatoreReport(m_dati.SuffissoPunto, TraduciDizionario("Suffisso:"))})
            if (!reclamo.isEmpty()) {
                MostraErrore(reclamo);
                return false;
            }
        m_dati.PrefissoPunto = TagliaSpazi(m_dati.PrefissoPunto);
        m_dati.SuffissoPunto = TagliaSpazi(m_dati.SuffissoPunto);
        RiuscitoOAvvisa(m_ini.Raggruppa([this] { Salva(); }));
        if (!NuovoRilievo() || !ElencaDescrizioniQuote().contains(m_nomeNuovo, Qt::CaseInsensitive))
            return true;
        MostraMessaggio(TraduciStringa("ATTENZIONE: E' necessario specificare un nome diverso per il nuovo rilievo!"));
        return false;
    }

    void Carica()
    {
        m_dati = {.PrefissoPunto = m_ini.LeggiTesto(Sezione, "Prefisso"),
                  .SuffissoPunto = m_ini.LeggiTesto(Sezione, "Suffisso"),
                  .DescrizionePunto = m_ini.LeggiTesto(Sezione, "Descriz"),
                  .NotaPunto = m_ini.LeggiTesto(Sezione, "Nota"),
                  .QuotaDaOsnap = m_ini.LeggiBooleano(Sezione, "QuotaOsnap"),
                  .RipetiPunto = m_ini.LeggiBooleano(Sezione, "Ripeti"),
                  .InserisciContorniVincoli = m_ini.LeggiBooleano(Sezione, "CheckContVinc"),
                  .Tipo = LeggiNelIntervallo(m_ini, Sezione, "ContVinc", 0, Limiti::Scelta) > 0
                              ? TipoSegmento::Vincolo
                              : TipoSegmento::Contorno,
                  .TutteLeQuote = LeggiNelIntervallo(m_ini, Sezione, "TuttiSM", 0, Limiti::Scelta) <= 0};
        m_quota = LeggiTestoNelIntervallo(m_ini, Sezione, "Quota", {}, Limiti::MisuraDisegno);
        m_nomeNuovo = m_ini.LeggiTesto(Sezione, "NomeNuovo");
    }

    void Salva()
    {
        m_ini.ScriviTesto(Sezione, "Descriz", m_dati.DescrizionePunto);
        m_ini.ScriviTesto(Sezione, "Nota", m_dati.NotaPunto);
        m_ini.ScriviTesto(Sezione, "Quota", m_quota);
        m_ini.ScriviIntero(Sezione, "TuttiSM", m_dati.TutteLeQuote ? 0 : 1);
        m_ini.ScriviBooleano(Sezione, "Ripeti", m_dati.RipetiPunto);
        m_ini.ScriviBooleano(Sezione, "QuotaOsnap", m_dati.QuotaDaOsnap);
        m_ini.ScriviBooleano(Sezione, "CheckContVinc", m_dati.InserisciContorniVincoli);
        m_ini.ScriviIntero(Sezione, "ContVinc", m_dati.Tipo == TipoSegmento::Contorno ? 0 : 1);
        m_ini.ScriviTesto(Sezione, "Prefisso", m_dati.PrefissoPunto);
        m_ini.ScriviTesto(Sezione, "Suffisso", m_dati.SuffissoPunto);
        m_ini.ScriviTesto(Sezione, "NomeNuovo", m_nomeNuovo);
    }

    const std::vector<PuntoLavoro>& m_punti;
    const QStringList m_voci;
    /// Of the points table, which stores the name and the note.
    const PaginaCodici m_pagina = PaginaDellaTabella(FileLavoro(FileDi::Punti));
    const std::optional<std::vector<Campo>> m_campi = Tabella::LeggiCampi(FileLavoro(FileDi::Punti));
    FileIni m_ini = IniProgramma();
    ParametriCreaPunto m_dati;
    QString m_nome, m_quota, m_nomeNuovo;
};

} // namespace

void MostraCreaPunto(ModoCreaPunto modo)
{
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro().Leggi();
    if (!RiuscitoOAvvisa(punti))
        return;
    if (std::ranges::all_of(*punti, [](const PuntoLavoro& punto) { return punto.XY() == Punto2D(); }))
        MostraMessaggioDomanda(TraduciStringa("Attenzione! Non sono state rilevate coordinate valide!"), Pulsanti::Ok);

    TFinPunto finestra(modo, *punti);
    if (!finestra.Esegui())
        return;
    if (const std::optional<ParametriCreaPunto> parametri = finestra.Parametri())
        (modo == ModoCreaPunto::DaGrafica ? AvviaComandoCreaPunto : AvviaComandoCreaPuntiSuPolilinee)(*parametri);
}

} // namespace korvine
