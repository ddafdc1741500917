#include "farm/jobs/imports/FileGuida.h"

#include "cad/core/LimitiImpostazioni.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/PagineCodici.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QVarLengthArray>

#include <span>

namespace korvine {
namespace {

constexpr QChar Paragrafo = u'§';

enum CampoTraccia { EstTraccia = 1, NordTraccia, QuotaTraccia, OraTraccia = 7, PassataTraccia = 10 };

/// A line cut into fields, which count from 1. It views the text that it is given, which must outlive it, or a copy
/// of its own.
class Campi {
public:
    Campi(QStringView testo, QChar separatore, int riga) : m_testo(testo), m_riga(riga) { Dividi(separatore); }
    Campi(QString proprio, QChar separatore, int riga) : m_proprio(std::move(proprio)), m_testo(m_proprio), m_riga(riga)
    {
        Dividi(separatore);
    }

    /// Empty for a field that the line lacks.
    QStringView Vista(int campo) const
    {
        if (campo < 1 || campo > m_campi.size())
            return {};
        const auto [inizio, lunghezza] = m_campi[campo - 1];
        return m_testo.sliced(inizio, lunghezza);
    }
    QString Testo(int campo) const { return Vista(campo).toString(); }
    /// The field and every one after it: the last field of a record, which may hold the separator itself.
    QString Resto(int campo) const
    {
        if (campo < 1 || campo > m_campi.size())
            return {};
        return m_testo.sliced(m_campi[campo - 1].first).toString();
    }
    double Reale(int campo) const { return Esigito(LeggiReale(Vista(campo)), campo); }
    /// Throws as `Reale` would, sparing the conversion where it can.
    void Verifica(int campo) const
    {
        if (!NumeroSemplice(Vista(campo)))
            std::ignore = Reale(campo);
    }
    int Intero(int campo) const { return Esigito(LeggiIntero(Vista(campo)), campo); }
    /// A blank height is the unknown one.
    double Quota(int campo) const { return Esigito(LeggiQuota(Vista(campo)), campo); }
    /// East, north and height from `est` on.
    Punto3D Punto(int est) const { return {Reale(est), Reale(est + 1), Quota(est + 2)}; }

private:
    void Dividi(QChar separatore)
    {
        // One pass over a line of a few dozen characters beats a search for each of its separators.
        qsizetype inizio = 0;
        for (qsizetype i = 0; i < m_testo.size(); ++i)
            if (m_testo[i] == separatore) {
                m_campi.push_back({inizio, i - inizio});
                inizio = i + 1;
            }
        m_campi.push_back({inizio, m_testo.size() - inizio});
    }

    template <class T>
    T Esigito(std::optional<T> valore, int campo) const
    {
        if (!valore)
            throw Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", m_riga + 1, Testo(campo)));
        return *valore;
    }

    QString m_proprio; ///< Empty when the text is the caller's.
    QStringView m_testo;
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 16> m_campi; ///< Where each field starts, and its length.
    int m_riga;
};

/// Whether a track turns at `qui` by more than the geometric tolerance. A point that repeats a neighbour does not.
bool Svolta(Punto2D prima, Punto2D qui, Punto2D dopo)
{
    const Punto2D entrata = qui - prima;
    const Punto2D uscita = dopo - qui;
    if (entrata == Punto2D{} || uscita == Punto2D{})
        return false;
    return std::abs(std::atan2(ProdottoVettoriale(entrata, uscita), ProdottoScalare(entrata, uscita))) >
           TolleranzaGeometrica;
}

QStringView Chiave(QStringView riga)
{
    return riga.first(std::max<qsizetype>(0, riga.indexOf(u'=')));
}

/// The KEY=value lines of the whole file; of two with one key, the last counts.
class Intestazione {
public:
    explicit Intestazione(std::span<const QStringView> righe) : m_righe(righe)
    {
        for (int i = 0; i < std::ssize(righe); ++i)
            if (const QStringView chiave = Chiave(righe[i]); chiave != u"PT")
                m_posizioni[ConvertiMaiuscolo(chiave.toString())] = i;
    }

    bool Ha(const char* chiave) const { return m_posizioni.contains(chiave); }
    int Riga(const char* chiave) const { return m_posizioni.value(chiave, -1); }
    QString Testo(const char* chiave) const
    {
        const int riga = Riga(chiave);
        return riga < 0 ? QString() : TagliaSpazi(m_righe[riga].toString().section(u'=', 1, 1));
    }
    /// 0 for a key that the file lacks or leaves blank; a value that is no number, or lies outside `limiti`, stops
    /// the import and names its line.
    double Reale(const char* chiave, const Intervallo& limiti = QualsiasiNumero) const
    {
        return Esigito(chiave, LeggiReale(Testo(chiave)), limiti);
    }
    int Intero(const char* chiave, const Intervallo& limiti = QualsiasiNumero) const
    {
        return Esigito(chiave, LeggiIntero(Testo(chiave)), limiti);
    }
    /// A zone as one is typed, "33" or "33S": the letter after the number, "S" or "N" in either case, gives the
    /// hemisphere, and the number alone none.
    std::pair<int, std::optional<bool>> Fuso(const char* chiave) const
    {
        const QString testo = ConvertiMaiuscolo(Testo(chiave));
        if (!testo.endsWith(u'S') && !testo.endsWith(u'N'))
            return {Intero(chiave), std::nullopt};
        return {Esigito(chiave, LeggiIntero(TagliaSpazi(testo.chopped(1))), QualsiasiNumero), testo.endsWith(u'S')};
    }

private:
    template <class T>
    T Esigito(const char* chiave, std::optional<T> valore, const Intervallo& limiti) const
    {
        const QString testo = Testo(chiave);
        if (testo.isEmpty())
            return 0;
        if (!valore || !limiti.Ammette(double(*valore)))
            throw Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", Riga(chiave) + 1, testo));
        return *valore;
    }

    std::span<const QStringView> m_righe;
    QHash<QString, int> m_posizioni;
};

/// A surface or a length of the job, which no machine measures below 0.
constexpr Intervallo Misura{.Minimo = 0};

/// A list of sections such as "3#3" describes one side only.
double MezzaLarghezza(const Intestazione& intestazione)
{
    if (!intestazione.Ha("WIDTHTOT"))
        return 0;
    const QString testo = ConvertiMaiuscolo(intestazione.Testo("WIDTHTOT")).remove(u'F').remove(u'T');
    if (!testo.contains(u'#'))
        return Campi(testo, u'#', intestazione.Riga("WIDTHTOT")).Reale(1) / 2;
    const Campi sezioni(testo, u'#', intestazione.Riga("WIDTHTOT"));
    double lato = 0;
    for (int sezione = 1; sezione <= testo.count(u'#') + 1; ++sezione)
        lato += sezioni.Reale(sezione);
    return ArrotondaDecimali(2 * lato, 3) / 2;
}

SchedaLavoro LeggiScheda(const Intestazione& intestazione)
{
    const double totale = intestazione.Reale("AREATOT", Misura);
    const double lavorata = intestazione.Reale("AREADONE", Misura);
    SchedaLavoro scheda{.Tecnico = {.Nominativo = intestazione.Testo("OPERATOR")},
                        .Azienda = intestazione.Testo("CLIENT"),
                        .Attrezzo = intestazione.Testo("TTOOL1"),
                        .Lavorazione = intestazione.Testo("WORKTYPE"),
                        .Coltura = intestazione.Testo("TILLING"),
                        .Campo = intestazione.Testo("FIELDTYPE"),
                        .Descrizione = intestazione.Testo("DESCRIPT"),
                        .Perimetro = TestoReale(intestazione.Reale("PERIM", Misura)),
                        .SuperficiePiana = TestoReale(totale),
                        .SuperficieTotale = TestoReale(totale),
                        .SuperficieLavorata = TestoReale(lavorata),
                        .NumeroPassate = intestazione.Intero("PASSDONE", Interi(0)),
                        .Strumento = intestazione.Testo("TTOOL2"),
                        .Materiale = intestazione.Testo("MATETYPE")};
    scheda.Sinistra = scheda.Destra = scheda.SinistraContorno = scheda.DestraContorno =
        TestoReale(MezzaLarghezza(intestazione));
    if (totale != 0)
        scheda.PercentualeLavorata = TestoDecimali(lavorata * 100 / totale, 0) + u'%';
    if (const QString data = intestazione.Testo("DATECREA"); !data.isEmpty())
        scheda.DataInizio = Format("%s-%s-%s", data.mid(6, 2), data.mid(4, 2), data.left(4));
    if (intestazione.Ha("WORKMOD"))
        scheda.Modalita =
            Format("Mod%d", Campi(intestazione.Testo("WORKMOD"), u'=', intestazione.Riga("WORKMOD")).Intero(1));
    return scheda;
}

/// The positions of the lines that are records.
std::vector<int> TrovaRecord(std::span<const QStringView> righe)
{
    std::vector<int> record;
    bool aperta = false;
    for (int i = 0; i < std::ssize(righe); ++i) {
        const QStringView riga = righe[i];
        const QStringView tipo = Chiave(riga);
        if (riga == u"[POINTS]" || riga == u"[DRAW_DXF]")
            aperta = true;
        else if (tipo != u"TEXT" && riga.contains(u'[') && riga.contains(u']'))
            aperta = false;
        else if (aperta &&
                 (tipo == u"PT" || tipo == u"LINE" || tipo == u"POLYLINE" || tipo == u"POINT" || tipo == u"TEXT"))
            record.push_back(i);
    }
    return record;
}

/// Turns records into numbered points.
class LettoreRecord {
public:
    LettoreRecord(std::span<const QStringView> righe, int passo, Punto3D base, ContenutoGuida& contenuto)
        : m_righe(righe), m_passo(std::max(passo, 1)), m_base(base), m_contenuto(contenuto)
    {
    }

    void Leggi()
    {
        LeggiRecord();
        if (m_ora)
            OraFine();
    }

private:
    void LeggiRecord()
    {
        const std::vector<int> record = TrovaRecord(m_righe);
        std::optional<Campi> seguente = record.empty() ? std::nullopt : Traccia(record.front());
        for (std::size_t i = 0; i < record.size(); ++i) {
            const std::optional<Campi> traccia =
                std::exchange(seguente, i + 1 < record.size() ? Traccia(record[i + 1]) : std::nullopt);
            if (traccia)
                AnnotaOra(*traccia);
            if (record.size() < 2)
                return;
            ++m_numero;
            if (traccia)
                LeggiTraccia(*traccia, seguente ? &*seguente : nullptr);
            else
                LeggiDisegno(record[i]);
        }
        if (!record.empty())
            LeggiAvvisi();
    }

    /// Nothing for a drawing record. The first track record decides the separator of all.
    std::optional<Campi> Traccia(int riga)
    {
        if (Chiave(m_righe[riga]) != u"PT")
            return std::nullopt;
        const QStringView testo = m_righe[riga].sliced(3);
        if (m_separatore.isNull())
            m_separatore = testo.contains(Paragrafo) && !RigaCinese(testo) ? Paragrafo : QChar(u'$');
        if (m_separatore != Paragrafo)
            return Campi(testo.toString().replace(ParagrafoCinese, m_separatore), m_separatore, riga);
        return Campi(testo, m_separatore, riga);
    }

    void AnnotaOra(const Campi& traccia)
    {
        // Many records share a second. The time is spelt out for the points that are kept, and at the end.
        const QStringView ora = traccia.Vista(OraTraccia);
        if (m_ora && ora == *m_ora)
            return;
        if (!m_ora)
            m_ora.emplace();
        m_ora->resize(0);
        m_ora->append(ora);
        m_oraScritta = false;
        if (m_contenuto.Scheda.OraInizio.isEmpty())
            m_contenuto.Scheda.OraInizio = OraFine();
    }

    /// The time of the last track record, as "hh:mm:ss".
    const QString& OraFine()
    {
        QString& fine = m_contenuto.Scheda.OraFine;
        if (!m_oraScritta) {
            const QString& ora = *m_ora;
            fine = ora.isEmpty() ? ora : ora.left(2) + u':' + ora.mid(2, 2) + u':' + ora.mid(4, 2);
            m_oraScritta = true;
        }
        return fine;
    }

    /// `seguente` is the next record when that is of the track.
    void LeggiTraccia(const Campi& campi, const Campi* seguente)
    {
        const QStringView passataSeguente = seguente ? seguente->Vista(PassataTraccia) : QStringView();
        // A planting layout's own file leaves the height empty: such a point has none.
        const bool senzaQuota = VistaSenzaSpazi(campi.Vista(QuotaTraccia)).isEmpty();
        // Every record's numbers must read, but only a kept point needs their values.
        for (const int campo : {EstTraccia, NordTraccia, QuotaTraccia})
            if (campo != QuotaTraccia || !senzaQuota)
                campi.Verifica(campo);
        const bool contorno = campi.Intero(PassataTraccia) == -1;
        const QStringView passata = campi.Vista(PassataTraccia);
        if (passata == m_passata) {
            ++m_posto;
        } else {
            m_passata = passata.toString();
            m_posto = 0;
            m_precedente.reset();
        }
        // The field's boundary keeps its corners, which the thinning would cut: the passes lie inside them.
        std::optional<Punto2D> qui;
        if (contorno)
            qui = Punto2D{campi.Reale(EstTraccia), campi.Reale(NordTraccia)};
        const bool svolta = qui && m_precedente && passata == passataSeguente &&
                            Svolta(*m_precedente, *qui, {seguente->Reale(EstTraccia), seguente->Reale(NordTraccia)});
        m_precedente = qui;
        if (m_posto % m_passo != 0 && m_posto != m_passo / 2 && passata == passataSeguente && !svolta)
            return;
        const Punto3D posizione = campi.Punto(EstTraccia);
        Aggiungi(posizione, contorno ? QString("CONTORNO") : "PASSATA" + m_passata).Tempo = OraFine();
    }

    void LeggiDisegno(int riga)
    {
        const QStringView tipo = Chiave(m_righe[riga]);
        const Campi campi(m_righe[riga], u'|', riga);
        if (tipo == u"LINE") {
            Aggiungi(campi.Punto(3), "LINE0");
            ++m_numero;
            Aggiungi(campi.Punto(6), "LINE1");
        } else if (tipo == u"POLYLINE") {
            Aggiungi(campi.Punto(3), Format("POLI%d", campi.Intero(6) % 2));
        } else {
            // A drawn text is the record's last field, and neither the machine nor a conversion of its drawing can
            // quote a bar inside it.
            Aggiungi(campi.Punto(3), tipo == u"POINT" ? QString("PNT0") : "TEXT" + campi.Resto(6));
        }
    }

    void LeggiAvvisi()
    {
        for (int riga = 0; riga < std::ssize(m_righe); ++riga) {
            // No other letter folds into an underscore, and looking for one is much quicker than for the word.
            if (!m_righe[riga].contains(u'_') || !m_righe[riga].contains(u"ROTOPRESSA_WARNING", Qt::CaseInsensitive))
                continue;
            const Campi campi(m_righe[riga], Paragrafo, riga);
            ++m_numero;
            Aggiungi({campi.Reale(2), campi.Reale(3), campi.Quota(8)}, {}).Descrizione = "ROTOPRESSA_WARN";
        }
    }

    PuntoLavoro& Aggiungi(const Punto3D& posizione, const QString& passata)
    {
        Punto3D assoluta = posizione + m_base;
        if (posizione.Z == QuotaMancante)
            assoluta.Z = QuotaMancante;
        return m_contenuto.Punti.emplace_back(
            PuntoLavoro{.Nome = QString::number(m_numero), .Posizione = assoluta, .Passata = passata});
    }

    std::span<const QStringView> m_righe;
    int m_passo;
    Punto3D m_base;
    ContenutoGuida& m_contenuto;
    QChar m_separatore;
    int m_numero = 0;
    QString m_passata;
    std::optional<QString> m_ora;        ///< As the last track record wrote it.
    bool m_oraScritta = false;           ///< Whether the job's end time is that one already.
    int m_posto = 0;                     ///< In the pass, from 0.
    std::optional<Punto2D> m_precedente; ///< The record before, on the field's boundary.
};

bool DellaTraccia(const PuntoLavoro& punto)
{
    return punto.Passata == u"CONTORNO" || punto.Passata.startsWith(u"PASSATA");
}

/// A track that returns to its start would hold that point twice. A drawing record there is no repeat.
void TogliRipetizione(std::vector<PuntoLavoro>& punti)
{
    const auto comeScritto = [](const PuntoLavoro& punto) {
        return std::pair(ArrotondaDecimali(punto.Posizione.X, 3), ArrotondaDecimali(punto.Posizione.Y, 3));
    };
    const auto primo = std::ranges::find_if(punti, DellaTraccia);
    if (primo == punti.end())
        return;
    const auto ripetuto = std::find_if(primo + 1, punti.end(), [&](const PuntoLavoro& punto) {
        return DellaTraccia(punto) && comeScritto(punto) == comeScritto(*primo);
    });
    if (ripetuto != punti.end())
        punti.erase(ripetuto);
}

ContenutoGuida AnalizzaRighe(std::span<const QStringView> righe, int passo)
{
    const Intestazione intestazione(righe);
    const auto [zona, sud] = intestazione.Fuso("UTMZONE");
    ContenutoGuida contenuto{.Scheda = LeggiScheda(intestazione), .Zona = zona, .Sud = sud};
    const int rtk = intestazione.Intero("RTK_ENABLE");
    Punto3D base;
    if (rtk != 0)
        base = {intestazione.Reale("RTK_EBASE"), intestazione.Reale("RTK_NBASE"), intestazione.Reale("RTK_HBASE")};
    if (rtk == 1)
        contenuto.Base = base;
    LettoreRecord(righe, passo, base, contenuto).Leggi();
    TogliRipetizione(contenuto.Punti);
    return contenuto;
}

/// Whether the file was written on a Chinese system: its first track record parts its fields with the two bytes of
/// the section sign in that code page, and its texts are in that page too.
bool ScrittoInCinese(std::span<const QStringView> righe)
{
    const auto traccia = std::ranges::find_if(righe, [](QStringView riga) { return Chiave(riga) == u"PT"; });
    return traccia != righe.end() && RigaCinese(*traccia);
}

/// The texts that the file gives as they read in the Chinese code page.
void InCinese(ContenutoGuida& contenuto)
{
    const auto ridecodifica = [](QString& testo) { testo = TestoCinese(testo); };
    SchedaLavoro& scheda = contenuto.Scheda;
    for (QString* testo : {&scheda.Tecnico.Nominativo, &scheda.Azienda, &scheda.Attrezzo, &scheda.Lavorazione,
                           &scheda.Coltura, &scheda.Campo, &scheda.Descrizione, &scheda.Strumento, &scheda.Materiale})
        ridecodifica(*testo);
    for (PuntoLavoro& punto : contenuto.Punti)
        if (punto.Passata.startsWith(u"TEXT")) {
            QString testo = punto.Passata.sliced(4);
            ridecodifica(testo);
            punto.Passata = "TEXT" + testo;
        }
}

} // namespace

bool RigaCinese(QStringView riga)
{
    return riga.count(ParagrafoCinese) > riga.count(Paragrafo);
}

QString TestoCinese(const QString& testo)
{
    static const std::optional<PaginaCodici> cinese = PaginaCodici::DaNumero(936);
    return cinese && RappresentabileInAnsi(testo) ? cinese->Decodifica(InAnsi(testo)) : testo;
}

ContenutoGuida AnalizzaFileGuida(const QStringList& righe, int passo)
{
    const std::vector<QStringView> viste(righe.begin(), righe.end());
    return AnalizzaRighe(viste, passo);
}

Risultato<ContenutoGuida> LeggiFileGuida(const QString& file, int passo)
{
    try {
        // The section sign of a file in Windows-1252 is a byte that UTF-8 never begins with: the rule reads such a
        // file, and one in the Chinese code page, in Windows-1252.
        const Risultato<QString> letto = LeggiTesto(file, DecodificaTesto);
        if (!letto)
            return Errore(letto.Motivo());
        const QString& testo = *letto;
        const qsizetype finePrima = testo.indexOf(u'\n');
        if (!testo.contains(u'=') ||
            QStringView(testo).first(finePrima < 0 ? testo.size() : finePrima).contains(QChar()))
            throw Errore("Il file non contiene un lavoro");
        const std::vector<QStringView> righe = VisteRighe(testo);
        ContenutoGuida contenuto = AnalizzaRighe(righe, passo);
        if (ScrittoInCinese(righe))
            InCinese(contenuto);
        return contenuto;
    } catch (const Errore& errore) {
        return Errore(MotivoDelFile(file, errore.Motivo()));
    }
}

} // namespace korvine
