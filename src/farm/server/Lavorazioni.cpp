#include "farm/server/Lavorazioni.h"

#include "cad/core/Coordinate.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Format.h"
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

/// What a drawing file is read into, an entity at a time.
class LettoreDXF {
public:
    LettoreDXF(const QString& sorgente, QStringList& elenco, ContatoriLavorazione& contatori)
        : m_sorgente(sorgente), m_tipo(CampoStringa(sorgente, 3, "_").trimmed()), m_elenco(elenco),
          m_contatori(contatori)
    {
    }

    void Leggi(const QStringList& righe)
    {
        for (qsizetype i = 0; i + 1 < righe.size(); i += 2) {
            const QString codice = righe[i].trimmed();
            const QString valore = righe[i + 1].trimmed();
            if (codice == u"0" && valore == u"SECTION") {
                ApriSezione(righe.value(i + 3).trimmed());
                i += 2;
            } else if (m_inEntita && codice == u"0") {
                Marca(valore);
            } else if (m_inEntita) {
                Gruppo(codice.toInt(), valore);
            }
        }
    }

private:
    enum class Genere { Nessuno, Punto, Linea, Testo, Vertice };

    void ApriSezione(const QString& nome)
    {
        if (m_inEntita || nome != u"ENTITIES")
            return;
        m_inEntita = true;
        ++m_entita;
        m_genere = Genere::Nessuno;
    }

    void Marca(const QString& nome)
    {
        if (++m_entita >= 1)
            Emetti();
        m_testaPolilinea = nome == u"POLYLINE";
        const Genere precedente = m_genere;
        if (nome == u"POINT") {
            m_genere = Genere::Punto;
            if (m_tipo == u"C" && precedente != Genere::Punto) {
                ++m_contatori.Polilinee;
                m_inPolilinea = true;
            }
        } else if (nome == u"LINE") {
            m_genere = Genere::Linea;
        } else if (nome == u"TEXT") {
            m_genere = Genere::Testo;
        } else if (nome == u"POLYLINE") {
            ++m_contatori.Polilinee;
            m_inPolilinea = true;
            m_chiusa = false;
            m_primoVertice.clear();
            m_genere = Genere::Nessuno;
        } else if (nome == u"VERTEX") {
            m_genere = Genere::Vertice;
        } else {
            if (nome == u"SEQEND") {
                m_inPolilinea = false;
                if (m_chiusa && !m_primoVertice.isEmpty())
                    m_elenco << m_primoVertice;
                m_chiusa = false;
                m_primoVertice.clear();
            }
            m_genere = Genere::Nessuno;
        }
    }

    void Gruppo(int codice, const QString& valore)
    {
        // Only the polyline's own flags close it: its vertices, and entities such as a closed LWPOLYLINE, have a
        // group 70 of their own.
        if (codice == 70 && m_testaPolilinea) {
            if (const int bit = Intero(valore.isEmpty() ? "0" : valore); bit > 0 && bit % 2 == 1)
                m_chiusa = true;
            return;
        }
        const bool conPunto = m_genere == Genere::Punto || m_genere == Genere::Vertice || m_genere == Genere::Testo;
        if (m_genere == Genere::Nessuno)
            return;
        switch (codice) {
        case 10: m_p1[0] = Reale(valore); break;
        case 20: m_p1[1] = Reale(valore); break;
        case 30: m_p1[2] = Reale(valore); break;
        case 11:
            if (!conPunto)
                m_p2[0] = Reale(valore);
            break;
        case 21:
            if (!conPunto)
                m_p2[1] = Reale(valore);
            break;
        case 31:
            if (!conPunto)
                m_p2[2] = Reale(valore);
            break;
        case 1:
            if (m_genere == Genere::Testo)
                m_testo = valore;
            break;
        default: break;
        }
    }

    QString Testa(const char* chiave) const { return Format("%s=%s|%s", chiave, m_sorgente, m_tipo); }
    QString Punto(const double (&p)[3]) const { return Format("%s|%s|%s", Numero(p[0]), Numero(p[1]), Numero(p[2])); }
    QString Vertice() const { return Format("%s|%s|%d", Testa("POLYLINE"), Punto(m_p1), m_contatori.Polilinee); }

    void Emetti()
    {
        switch (m_genere) {
        case Genere::Punto:
            m_elenco << (m_tipo == u"C" ? Vertice() : Format("%s|%s", Testa("POINT"), Punto(m_p1)));
            break;
        case Genere::Linea: m_elenco << Format("%s|%s|%s", Testa("LINE"), Punto(m_p1), Punto(m_p2)); break;
        case Genere::Testo: m_elenco << Format("%s|%s|%s", Testa("TEXT"), Punto(m_p1), m_testo); break;
        case Genere::Vertice:
            if (!m_inPolilinea)
                break;
            m_elenco << Vertice();
            if (m_primoVertice.isEmpty())
                m_primoVertice = m_elenco.last();
            break;
        case Genere::Nessuno: break;
        }
        m_p1[0] = m_p1[1] = m_p1[2] = m_p2[0] = m_p2[1] = m_p2[2] = 0;
        m_testo.clear();
    }

    const QString m_sorgente;
    const QString m_tipo;
    QStringList& m_elenco;
    ContatoriLavorazione& m_contatori;
    bool m_inEntita = false;
    int m_entita = -1;
    Genere m_genere = Genere::Nessuno;
    double m_p1[3] = {};
    double m_p2[3] = {};
    QString m_testo;
    bool m_inPolilinea = false;
    bool m_testaPolilinea = false;
    bool m_chiusa = false;
    QString m_primoVertice;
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

void ConvertiDXFLavorazione(const QString& sorgente, const QStringList& righe, QStringList& elenco,
                            ContatoriLavorazione& contatori)
{
    LettoreDXF(sorgente, elenco, contatori).Leggi(righe);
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

QStringList CombinaLavorazioni(const std::vector<FileLavorazione>& files)
{
    QStringList elenco;
    qsizetype righe = 0;
    for (const FileLavorazione& file : files)
        righe += file.Righe.size();
    elenco.reserve(righe + 1);
    ContatoriLavorazione contatori;
    double somme[3] = {};
    bool primaTraccia = true;
    for (const FileLavorazione& file : files) {
        if (!LavorazioneTraccia(file.Nome)) {
            if (elenco.isEmpty())
                elenco << "[DRAW_DXF]";
            ConvertiDXFLavorazione(file.Nome.section(u'.', 0, 0), file.Righe, elenco, contatori);
            continue;
        }
        for (const QString& riga : file.Righe)
            if (const qsizetype k = IndiceChiaveSommata(VistaChiave(riga)); k >= 0)
                somme[k] += Reale(riga.section(u'=', 1));
        if (primaTraccia) {
            for (const QString& riga : file.Righe)
                if (!RigaPunto(riga))
                    elenco << riga;
            if (elenco.isEmpty() || elenco.last().trimmed() != u"[POINTS]")
                elenco << "[POINTS]";
            primaTraccia = false;
        }
        AccodaLavorazione(file.Righe, elenco, contatori);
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
