#include "farm/prescription/shape/FilePrj.h"

#include "platform/Format.h"

#include <QStringList>

#include <cmath>
#include <numbers>
#include <vector>

namespace korvine {
namespace {

/// A keyword and what its brackets hold: texts and numbers in `Valori`, in order, and nested keywords in `Figli`.
struct Nodo {
    QString Parola;
    QStringList Valori;
    std::vector<Nodo> Figli;

    /// The first child of one of these keywords, in any case.
    const Nodo* Figlio(std::initializer_list<const char*> parole) const
    {
        for (const Nodo& figlio : Figli)
            for (const char* parola : parole)
                if (figlio.Parola.compare(QLatin1StringView(parola), Qt::CaseInsensitive) == 0)
                    return &figlio;
        return nullptr;
    }
    QString Nome() const { return Valori.value(0); }
    std::optional<double> Numero(qsizetype indice) const
    {
        bool letto = false;
        const double numero = Valori.value(indice).toDouble(&letto);
        return letto ? std::optional(numero) : std::nullopt;
    }
};

/// A recursive reading of WKT; throws nothing and gives nothing for a text that is not WKT.
class LettoreWkt {
public:
    explicit LettoreWkt(QString testo) : m_testo(std::move(testo)) {}

    /// The first of the systems that the text lists: ESRI writes the vertical one after the horizontal one.
    std::optional<Nodo> Leggi()
    {
        std::optional<Nodo> primo = LeggiNodo(0);
        for (SaltaSpazi(); primo && m_posizione < m_testo.size(); SaltaSpazi())
            if (m_testo[m_posizione++] != u',' || !LeggiNodo(0))
                return std::nullopt;
        return primo;
    }

private:
    static constexpr int Profondita = 16; ///< A system nests a few levels; a file that nests more is no system.

    void SaltaSpazi()
    {
        while (m_posizione < m_testo.size() && m_testo[m_posizione].isSpace())
            ++m_posizione;
    }

    QString Parola()
    {
        const qsizetype inizio = m_posizione;
        while (m_posizione < m_testo.size() &&
               (m_testo[m_posizione].isLetterOrNumber() || m_testo[m_posizione] == u'_' ||
                m_testo[m_posizione] == u'.' || m_testo[m_posizione] == u'-' || m_testo[m_posizione] == u'+'))
            ++m_posizione;
        return m_testo.sliced(inizio, m_posizione - inizio);
    }

    std::optional<Nodo> LeggiNodo(int livello)
    {
        SaltaSpazi();
        Nodo nodo{.Parola = Parola(), .Valori = {}, .Figli = {}};
        SaltaSpazi();
        if (nodo.Parola.isEmpty() || livello > Profondita || m_posizione == m_testo.size() ||
            (m_testo[m_posizione] != u'[' && m_testo[m_posizione] != u'('))
            return std::nullopt;
        const QChar chiusa = m_testo[m_posizione++] == u'[' ? u']' : u')';
        for (bool primo = true;; primo = false) {
            SaltaSpazi();
            if (m_posizione < m_testo.size() && m_testo[m_posizione] == chiusa && primo)
                break;
            if (!LeggiValore(nodo, livello))
                return std::nullopt;
            SaltaSpazi();
            if (m_posizione == m_testo.size())
                return std::nullopt;
            if (m_testo[m_posizione] == chiusa)
                break;
            if (m_testo[m_posizione++] != u',')
                return std::nullopt;
        }
        ++m_posizione;
        return nodo;
    }

    bool LeggiValore(Nodo& nodo, int livello)
    {
        if (m_posizione < m_testo.size() && m_testo[m_posizione] == u'"') {
            // A quote inside a text is written twice.
            QString valore;
            for (++m_posizione; m_posizione < m_testo.size(); ++m_posizione) {
                if (m_testo[m_posizione] == u'"') {
                    if (m_posizione + 1 < m_testo.size() && m_testo[m_posizione + 1] == u'"') {
                        valore += u'"';
                        ++m_posizione;
                        continue;
                    }
                    ++m_posizione;
                    nodo.Valori += valore;
                    return true;
                }
                valore += m_testo[m_posizione];
            }
            return false;
        }
        const qsizetype inizio = m_posizione;
        const QString parola = Parola();
        SaltaSpazi();
        if (m_posizione < m_testo.size() && (m_testo[m_posizione] == u'[' || m_testo[m_posizione] == u'(')) {
            m_posizione = inizio;
            std::optional<Nodo> figlio = LeggiNodo(livello + 1);
            if (!figlio)
                return false;
            nodo.Figli.push_back(std::move(*figlio));
            return true;
        }
        if (parola.isEmpty())
            return false;
        nodo.Valori += parola;
        return true;
    }

    QString m_testo;
    qsizetype m_posizione = 0;
};

/// A name without case, blanks or signs: "D_WGS_1984" and "World Geodetic System 1984" alike.
QString Compatto(const QString& nome)
{
    QString compatto;
    for (const QChar carattere : nome)
        if (carattere.isLetterOrNumber())
            compatto += carattere.toLower();
    return compatto;
}

bool Vicino(std::optional<double> valore, double atteso, double tolleranza = 1e-9)
{
    return valore && std::abs(*valore - atteso) <= tolleranza;
}

/// Whether a geographic system (GEOGCS, or the base of a projected one) is in degrees on WGS 84 or ETRS89.
bool GradiSuWgs84(const Nodo& geografico)
{
    const Nodo* datum = geografico.Figlio({"DATUM", "ENSEMBLE", "GEODETICDATUM", "TRF"});
    if (!datum)
        return false;
    const QString nome = Compatto(datum->Nome());
    static const char* const noti[] = {"wgs84",  "wgs1984",  "worldgeodeticsystem1984",
                                       "etrs89", "etrs1989", "europeanterrestrialreferencesystem1989"};
    if (!std::ranges::any_of(noti, [&](const char* noto) { return nome.contains(QLatin1StringView(noto)); }))
        return false;
    if (const Nodo* meridiano = geografico.Figlio({"PRIMEM", "PRIMEMERIDIAN"});
        meridiano && !Vicino(meridiano->Numero(1), 0))
        return false;
    // At the top in the older forms and on each axis in the 2019 one; none given is the degree.
    const Nodo* unita = geografico.Figlio({"UNIT", "ANGLEUNIT"});
    if (const Nodo* asse = geografico.Figlio({"AXIS"}); !unita && asse)
        unita = asse->Figlio({"UNIT", "ANGLEUNIT"});
    return !unita || Vicino(unita->Numero(1), std::numbers::pi / 180, 1e-12);
}

/// The value of a parameter under any of its names, in any form of WKT.
std::optional<double> Parametro(const Nodo& proiezione, std::initializer_list<const char*> nomi)
{
    for (const Nodo& figlio : proiezione.Figli)
        if (figlio.Parola.compare(u"PARAMETER", Qt::CaseInsensitive) == 0)
            for (const char* nome : nomi)
                if (Compatto(figlio.Nome()) == QLatin1StringView(nome))
                    return figlio.Numero(1);
    return std::nullopt;
}

/// The zone of a transverse Mercator that is UTM's, in metres; nothing for any other.
std::optional<FusoUTM> FusoDi(const Nodo& proiettato)
{
    const Nodo* conversione = proiettato.Figlio({"CONVERSION"});
    const Nodo& parametri = conversione ? *conversione : proiettato;
    const Nodo* metodo = conversione ? conversione->Figlio({"METHOD"}) : proiettato.Figlio({"PROJECTION"});
    if (!metodo || Compatto(metodo->Nome()) != u"transversemercator")
        return std::nullopt;
    const auto meridiano = Parametro(parametri, {"centralmeridian", "longitudeofnaturalorigin", "longitudeoforigin"});
    const auto origine = Parametro(parametri, {"latitudeoforigin", "latitudeofnaturalorigin"}).value_or(0);
    const auto scala = Parametro(parametri, {"scalefactor", "scalefactoratnaturalorigin"});
    const auto est = Parametro(parametri, {"falseeasting"});
    const auto nord = Parametro(parametri, {"falsenorthing"});
    if (!meridiano || !Vicino(origine, 0) || !Vicino(scala, 0.9996) || !Vicino(est, 500000, 1e-6) ||
        !(Vicino(nord, 0, 1e-6) || Vicino(nord, 10000000, 1e-6)))
        return std::nullopt;
    const double zona = (*meridiano + 183) / 6;
    if (!Vicino(zona, std::round(zona)) || zona < 1 || zona > 60)
        return std::nullopt;
    // The metre, at the top in the older forms and on each axis in the 2019 one.
    const Nodo* unita = proiettato.Figlio({"UNIT", "LENGTHUNIT"});
    if (const Nodo* asse = proiettato.Figlio({"AXIS"}); !unita && asse)
        unita = asse->Figlio({"UNIT", "LENGTHUNIT"});
    if (unita && !Vicino(unita->Numero(1), 1))
        return std::nullopt;
    return FusoUTM{int(std::round(zona)), Vicino(nord, 10000000, 1e-6)};
}

} // namespace

QByteArray PrjUTM(const FusoUTM& fuso)
{
    const int meridiano = (fuso.Zona - 31) * 6 + 3;
    return Format(R"(PROJCS["WGS_1984_UTM_Zone_%d%s",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",)"
                  R"(SPHEROID["WGS_1984",6378137.0,298.257223563]],PRIMEM["Greenwich",0.0],)"
                  R"(UNIT["Degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],)"
                  R"(PARAMETER["False_Easting",500000.0],PARAMETER["False_Northing",%s],)"
                  R"(PARAMETER["Central_Meridian",%d.0],PARAMETER["Scale_Factor",0.9996],)"
                  R"(PARAMETER["Latitude_Of_Origin",0.0],UNIT["Meter",1.0]])",
                  fuso.Zona, fuso.Sud ? "S" : "N", fuso.Sud ? "10000000.0" : "0.0", meridiano)
        .toLatin1();
}

std::optional<SistemaPrj> LeggiPrj(QByteArrayView testo)
{
    // Some writers begin it with the mark of UTF-8.
    const QString wkt = QString::fromUtf8(testo.startsWith("\xEF\xBB\xBF") ? testo.sliced(3) : testo).trimmed();
    if (wkt.isEmpty())
        return std::nullopt;
    const std::optional<Nodo> sistema = LettoreWkt(wkt).Leggi();
    if (!sistema)
        return SistemaPrj{};
    SistemaPrj letto{.Tipo = SistemaPrj::Genere::Altro, .Nome = sistema->Nome(), .Fuso = {}};
    // Of a system with heights, the horizontal one: the heights of a shapefile are not read.
    const Nodo* orizzontale = &*sistema;
    if (const QString parola = sistema->Parola.toUpper(); parola == u"COMPD_CS" || parola == u"COMPOUNDCRS")
        if (!sistema->Figli.empty())
            orizzontale = &sistema->Figli.front();
    const QString parola = orizzontale->Parola.toUpper();
    if (parola == u"GEOGCS" || parola == u"GEOGCRS" || parola == u"GEODCRS" || parola == u"GEOGRAPHICCRS") {
        if (GradiSuWgs84(*orizzontale))
            letto.Tipo = SistemaPrj::Genere::Gradi;
    } else if (parola == u"PROJCS" || parola == u"PROJCRS" || parola == u"PROJECTEDCRS") {
        const Nodo* base = orizzontale->Figlio({"GEOGCS", "BASEGEOGCRS", "BASEGEODCRS"});
        if (const std::optional<FusoUTM> fuso = FusoDi(*orizzontale); base && GradiSuWgs84(*base) && fuso) {
            letto.Tipo = SistemaPrj::Genere::UTM;
            letto.Fuso = *fuso;
        }
    }
    return letto;
}

} // namespace korvine
