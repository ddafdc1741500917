#include "farm/server/Lavorazioni.h"

#include "cad/core/Coordinate.h"
#include "cad/drawingfiles/ContenutoDXF.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/entities/Polilinee.h"
#include "platform/CampiDelimitati.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <array>
#include <charconv>

namespace korvine {
namespace {

constexpr QChar Paragrafo = u'§';
constexpr int CampoPassata = 10;
constexpr int CampoLarghezze = 12;
constexpr int CampoNumeroPolilinea = 6;
const QStringList ChiaviSommate = {"PERIM", "AREATOT", "AREADONE"};

/// The name before the first '=' of a line, or the whole line, without its blanks.
QStringView VistaChiave(QStringView riga)
{
    const qsizetype uguale = riga.indexOf(u'=');
    return (uguale < 0 ? riga : riga.first(uguale)).trimmed();
}

/// The place of `chiave` in `ChiaviSommate` when its letters a to z are put in capitals, or -1.
qsizetype IndiceChiaveSommata(QStringView chiave)
{
    const auto maiuscola = [](QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c; };
    const auto uguale = [&](const QString& sommata) { return std::ranges::equal(chiave, sommata, {}, maiuscola); };
    const auto trovata = std::ranges::find_if(ChiaviSommate, uguale);
    return trovata == ChiaviSommate.end() ? -1 : trovata - ChiaviSommate.begin();
}

QString Numero(double valore)
{
    return TestoReale(valore, 15);
}

double Reale(QStringView testo)
{
    const QStringView nudo = testo.trimmed();
    if (nudo.isEmpty())
        return 0;
    // Nothing larger than a drawing file holds: the work is drawn and saved.
    if (const std::optional<double> valore = LeggiMisura(nudo))
        return *valore;
    throw Errore(TraduciFormato("'%.40s' non è un numero valido", nudo.toString()));
}

int Intero(QStringView testo)
{
    if (const std::optional<int> valore = LeggiIntero(testo.trimmed()))
        return *valore;
    throw Errore(TraduciFormato("'%.40s' non è un numero valido", testo.trimmed().toString()));
}

/// Field `campo`, from 1, of a line whose fields `separatore` divides, replaced; a line of fewer fields gets empty
/// ones up to it.
QString SostituisciCampo(const QString& riga, QChar separatore, int campo, const QString& valore)
{
    qsizetype inizio = 0;
    for (int salti = 1; salti < campo; ++salti) {
        const qsizetype dopo = riga.indexOf(separatore, inizio);
        if (dopo < 0)
            return riga + QString(campo - salti, separatore) + valore;
        inizio = dopo + 1;
    }
    const qsizetype fine = riga.indexOf(separatore, inizio);
    return riga.first(inizio) + valore + (fine < 0 ? QString() : riga.sliced(fine));
}

/// The fields of the text after the first '=' of a track's point line, up to its pass, each where it lies in the line.
class CampiPunto {
public:
    explicit CampiPunto(QStringView riga) : m_riga(riga)
    {
        qsizetype inizio = riga.indexOf(u'=') + 1;
        for (qsizetype i = inizio; i < riga.size() && m_trovati < CampoPassata; ++i)
            if (riga[i] == Paragrafo) {
                m_campi[m_trovati++] = {inizio, i - inizio};
                inizio = i + 1;
            }
        if (m_trovati < CampoPassata)
            m_campi[m_trovati++] = {inizio, riga.size() - inizio};
    }

    /// From 0; empty for a field that the line lacks.
    QStringView Vista(int campo) const
    {
        return campo < m_trovati ? m_riga.sliced(m_campi[campo].first, m_campi[campo].second) : QStringView();
    }

    /// The line with field `campo` (which it must have) replaced; the line itself when that is the field already.
    QString Sostituito(const QString& riga, int campo, QLatin1String valore) const
    {
        const auto [inizio, lunghezza] = m_campi[campo];
        if (Vista(campo) == valore)
            return riga;
        QString nuova;
        nuova.reserve(riga.size() - lunghezza + valore.size());
        nuova.append(m_riga.first(inizio)).append(valore).append(m_riga.sliced(inizio + lunghezza));
        return nuova;
    }

private:
    QStringView m_riga;
    std::array<std::pair<qsizetype, qsizetype>, CampoPassata> m_campi{};
    int m_trovati = 0;
};

/// The kind that a record of a kind the list does not hold was written as, to name it among those not read.
std::string NomeNonTenuto(const InfoEntita& testa)
{
    switch (testa.TipoEntita) {
    case Genere::Arco: return "ARC";
    case Genere::Cerchio: return "CIRCLE";
    case Genere::Ellisse: return "ELLIPSE";
    case Genere::Area: return "AREA";
    case Genere::Isola: return "INTBORDER";
    case Genere::Tratteggio: return "TRATTEGGIO";
    case Genere::Faccia3D: return "3DFACE";
    case Genere::Blocco: return "INSERT";
    case Genere::Testo:
        return testa.SottoTipo == TipoTesto::Multilinea ? "MTEXT"
               : testa.SottoTipo == TipoTesto::Testo    ? "TEXT"
                                                        : "ATTDEF";
    default: return "?";
    }
}

/// Turns the records that the drawing reader made of a work file into lines of the combined list.
class ConversioneDXF {
public:
    ConversioneDXF(const QString& sorgente, QStringList& elenco, ContatoriLavorazione& contatori)
        : m_sorgente(sorgente), m_tipo(CampoStringa(sorgente, 3, "_").trimmed()), m_elenco(elenco),
          m_contatori(contatori)
    {
    }

    void Converti(std::span<const InfoEntita> record, TralasciatiDXF& tralasciati)
    {
        bool puntoPrima = false;
        for (const Entita entita : EntitaDi(record)) {
            const InfoEntita& testa = entita.Testa();
            const bool punto = testa.TipoEntita == Genere::Punto;
            switch (testa.TipoEntita) {
            case Genere::Punto: Punto(testa, puntoPrima); break;
            case Genere::Linea: m_elenco << Format("%s|%s|%s", Testa("LINE"), Posto(testa.P1), Posto(testa.P2)); break;
            case Genere::Polilinea: Polilinea(entita); break;
            case Genere::Testo:
                // A text of several lines would end the list's line; an attribute belongs to its block.
                if (testa.SottoTipo == TipoTesto::Testo && !HaInterruzioneDiRiga(testa.Contenuto.Testo())) {
                    m_elenco << Format("%s|%s|%s", Testa("TEXT"), Posto(testa.P1), testa.Contenuto.Testo());
                    break;
                }
                [[fallthrough]];
            default: ++tralasciati.Entita[NomeNonTenuto(testa)]; break;
            }
            puntoPrima = punto;
        }
    }

private:
    /// In a contour file each run of points is a polyline.
    void Punto(const InfoEntita& punto, bool puntoPrima)
    {
        if (m_tipo != u"C") {
            m_elenco << Format("%s|%s", Testa("POINT"), Posto(punto.P1));
            return;
        }
        if (!puntoPrima)
            ++m_contatori.Polilinee;
        m_elenco << Vertice(punto.P1);
    }

    /// Either form, each arc cut into chords as the drawing shows it. The chain of a closed one ends where it
    /// starts, so its first vertex comes once more.
    void Polilinea(const Entita& polilinea)
    {
        ++m_contatori.Polilinee;
        for (const Punto3D& vertice : CatenaPolilinea(polilinea))
            m_elenco << Vertice(vertice);
    }

    QString Testa(const char* chiave) const { return Format("%s=%s|%s", chiave, m_sorgente, m_tipo); }
    static QString Posto(const Punto3D& p)
    {
        // A height that the file does not give is 0, as the machine writes it.
        const double z = std::isfinite(p.Z) ? p.Z : 0;
        return Format("%s|%s|%s", Numero(p.X), Numero(p.Y), Numero(z));
    }
    QString Vertice(const Punto3D& p) const
    {
        return Format("%s|%s|%d", Testa("POLYLINE"), Posto(p), m_contatori.Polilinee);
    }

    const QString m_sorgente;
    const QString m_tipo;
    QStringList& m_elenco;
    ContatoriLavorazione& m_contatori;
};

bool RigaPunto(const QString& riga)
{
    const QStringView chiave = VistaChiave(riga);
    return chiave == u"PT" || chiave == u"POLYLINE";
}

} // namespace

bool NomeFileLavorazioneValido(const QString& nome)
{
    if (nome.count(u'_') != 3 || nome.count(u'.') != 1 || nome.contains(u'|') || nome.contains(Paragrafo))
        return false;
    const QStringList campi = nome.split(u'_');
    if (std::ranges::any_of(campi, [](const QString& campo) { return campo.trimmed().isEmpty(); }))
        return false;
    const QString tipo = campi[2].trimmed();
    const QString estensione = ConvertiMaiuscolo(nome.section(u'.', 1));
    return ((tipo == u"A" || tipo == u"C") && estensione == u"DXF") || (tipo == u"B" && estensione == u"TRK");
}

QString CodiceMacchinaLavorazione(const QString& nome)
{
    return CampoStringa(nome, 1, "_");
}

bool LavorazioneTraccia(const QString& nome)
{
    return ConvertiMaiuscolo(nome.section(u'.', -1)) == u"TRK";
}

QString DataLavorazione(const QString& nome)
{
    return CampoStringa(nome, 4, "_").left(8);
}

TralasciatiDXF ConvertiDXFLavorazione(const QString& sorgente, QByteArrayView testo, QStringList& elenco,
                                      ContatoriLavorazione& contatori)
{
    // The drawing reader's own scan: both forms of polyline, the escapes of letters decoded, the file's code page,
    // and a count of all that the list cannot hold, paper space apart.
    ContenutoDXF contenuto =
        AnalizzaDXF(testo, {.Testata = false, .Tabelle = false, .Blocchi = false, .Isole = false, .Fili = 1});
    ConversioneDXF(sorgente, elenco, contatori).Converti(contenuto.Record, contenuto.Tralasciati);
    return std::move(contenuto.Tralasciati);
}

QString AvvisoNonLetti(const QString& file, const TralasciatiDXF& tralasciati)
{
    const QStringList perdite = DescriviTralasciatiDXF(tralasciati);
    return perdite.isEmpty() ? QString() : TestoVisibile(file) + ":\n" + perdite.join(u'\n');
}

void NominandoIlFile(const QString& nome, const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const Errore& errore) {
        throw Errore(TestoVisibile(nome) + u'\n' + errore.Motivo());
    }
}

void AccodaDisegnoLavorazione(const QString& nome, QByteArrayView testo, QStringList& elenco,
                              ContatoriLavorazione& contatori, QStringList& nonLetti)
{
    NominandoIlFile(nome, [&] {
        const TralasciatiDXF tralasciati = ConvertiDXFLavorazione(nome.section(u'.', 0, 0), testo, elenco, contatori);
        if (const QString avviso = AvvisoNonLetti(nome, tralasciati); !avviso.isEmpty())
            nonLetti << avviso;
    });
}

void AccodaLavorazione(const QStringList& righe, QStringList& elenco, ContatoriLavorazione& contatori)
{
    std::optional<QString> polilinea;
    std::optional<int> passata;
    for (const QString& riga : righe) {
        const QStringView chiave = VistaChiave(riga);
        if (chiave == u"POLYLINE") {
            const QString numero = EstraiCampo(riga, "|", CampoNumeroPolilinea);
            if (numero != polilinea)
                ++contatori.Polilinee;
            polilinea = numero;
            elenco << SostituisciCampo(riga, u'|', CampoNumeroPolilinea, QString::number(contatori.Polilinee));
        } else if (chiave == u"PT") {
            // A point with no place or no pass ends the import here, before it reaches a job.
            const CampiPunto campi(riga);
            for (const QStringView numero : {campi.Vista(0).left(20), campi.Vista(1)})
                if (!NumeroSemplice(numero))
                    std::ignore = Reale(numero);
            const int numero = Intero(campi.Vista(CampoPassata - 1));
            if (numero == -1) {
                elenco << riga;
                continue;
            }
            if (numero != passata)
                ++contatori.Passate;
            passata = numero;
            char cifre[12];
            const char* fine = std::to_chars(std::begin(cifre), std::end(cifre), contatori.Passate).ptr;
            elenco << campi.Sostituito(riga, CampoPassata - 1, QLatin1String(cifre, fine - cifre));
        }
    }
}

QStringList CombinaLavorazioni(const std::vector<FileLavorazione>& files, QStringList& nonLetti)
{
    std::vector<QStringList> tracce(files.size());
    qsizetype righe = 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (LavorazioneTraccia(files[i].Nome))
            righe += (tracce[i] = RigheDecodificate(files[i].Dati)).size();
    QStringList elenco;
    elenco.reserve(righe + 1);
    ContatoriLavorazione contatori;
    double somme[3] = {};
    bool primaTraccia = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileLavorazione& file = files[i];
        if (!LavorazioneTraccia(file.Nome)) {
            if (elenco.isEmpty())
                elenco << "[DRAW_DXF]";
            AccodaDisegnoLavorazione(file.Nome, file.Dati, elenco, contatori, nonLetti);
            continue;
        }
        // Of several files, the one that holds a bad number is named.
        NominandoIlFile(file.Nome, [&] {
            const QStringList& traccia = tracce[i];
            for (const QString& riga : traccia)
                if (const qsizetype k = IndiceChiaveSommata(VistaChiave(riga)); k >= 0)
                    somme[k] += Reale(riga.section(u'=', 1));
            if (primaTraccia) {
                for (const QString& riga : traccia)
                    if (!RigaPunto(riga))
                        elenco << riga;
                if (elenco.isEmpty() || elenco.last().trimmed() != u"[POINTS]")
                    elenco << "[POINTS]";
                primaTraccia = false;
            }
            AccodaLavorazione(traccia, elenco, contatori);
        });
    }
    for (QString& riga : elenco) {
        if (riga == u"[DRAW_DXF]")
            break;
        if (const qsizetype k = IndiceChiaveSommata(VistaChiave(riga)); k >= 0)
            riga = VistaChiave(riga).toString() + u'=' + Numero(somme[k]);
    }
    return elenco;
}

PuntoTraccia LeggiPuntoTraccia(const QString& riga)
{
    const QStringList campi = riga.section(u'=', 1).split(Paragrafo);
    const QString larghezze = campi.value(CampoLarghezze - 1);
    return {.X = Reale(campi.value(0).left(20)),
            .Y = Reale(campi.value(1)),
            .Passata = Intero(campi.value(CampoPassata - 1)),
            .Sinistra = std::abs(Reale(larghezze.section(u';', 0, 0))),
            .Destra = std::abs(Reale(larghezze.section(u';', 1, 1)))};
}

} // namespace korvine
