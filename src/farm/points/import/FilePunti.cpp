#include "farm/points/import/FilePunti.h"

#include "farm/jobs/imports/FileGuida.h"
#include "farm/points/import/RigaPunto.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

/// A point whose code is its description, and may put it on the border.
PuntoLetto ConCodice(int numero, Punto2D posizione, double quota, const QString& codice, QStringView codiceBordo)
{
    PuntoLetto letto{{.Nome = QString::number(numero), .Posizione = posizione, .Quota = quota, .Descrizione = codice}};
    if (codice == codiceBordo)
        letto.Tratto = TipoSegmento::Contorno;
    return letto;
}

/// A header, then a point a line with commas between its fields; a code that holds a comma or a line break is quoted,
/// as GIS programs read and write such files. A line holds no more fields than the six of the format or the header's.
/// `leggi` also gets the point's number: that of its record, the header being 0, so that a code over two lines does not
/// shift the names that follow, while a file whose records are its lines keeps its line numbers. A refusal still names
/// the line where the record begins. A first line whose position, from field `primaCoordinata`, reads as two numbers
/// is no header but the first point, as other programs write such files: it is read, and named 1, rather than lost.
std::vector<PuntoLetto> DopoIntestazione(const QStringList& righe, int primaCoordinata, const auto& leggi)
{
    constexpr int CampiDelFormato = 6;
    EsigiSeparatore(righe.value(0), ",");
    const std::vector<RecordDelimitato> record = RecordDelimitati(righe, u',');
    const QStringList prima = DividiCampiDelimitati(record.front().Testo, u',');
    const auto numero = [&](int campo) { return LeggiReale(VistaSenzaSpazi(prima.value(campo - 1))).has_value(); };
    const bool punto = numero(primaCoordinata) && numero(primaCoordinata + 1);
    const int campi = punto ? CampiDelFormato : std::max(CampiDelFormato, int(prima.size()));
    std::vector<PuntoLetto> punti;
    for (std::size_t i = punto ? 0 : 1; i < record.size(); ++i)
        if (const auto& [testo, riga] = record[i]; !RigaSenzaValori(testo, u','))
            punti.push_back(leggi(RigaPunto(DividiCampiDelimitati(testo, u','), riga, campi), int(i) + int(punto)));
    return punti;
}

std::vector<PuntoLetto> AnalizzaGeografiche(const QStringList& righe, bool dueQuote, GrigliaUTM& griglia)
{
    return DopoIntestazione(righe, 1, [&](const RigaPunto& riga, int numero) {
        const Punto2D posizione = riga.InUTM(riga.Numero(1), riga.Numero(2), griglia);
        PuntoLetto letto = ConCodice(numero, posizione, riga.Quota(3), riga.Testo(dueQuote ? 6 : 4), u"2PER");
        // A KRS file has no second height: the field it fills has none.
        letto.SecondaQuota = dueQuote ? riga.Quota(4) : QuotaMancante;
        return letto;
    });
}

/// Between blanks, the last of the `quanti` fields takes the rest of the line.
QStringList DividiAgliSpazi(const QString& riga, qsizetype quanti)
{
    QStringList campi = riga.simplified().split(u' ');
    if (campi.size() > quanti) {
        campi[quanti - 1] = campi.sliced(quanti - 1).join(u' ');
        campi.resize(quanti);
    }
    return campi;
}

} // namespace

std::vector<PuntoLetto> AnalizzaKRD(const QStringList& righe, GrigliaUTM& griglia)
{
    return AnalizzaGeografiche(righe, true, griglia);
}

std::vector<PuntoLetto> AnalizzaKRS(const QStringList& righe, GrigliaUTM& griglia)
{
    return AnalizzaGeografiche(righe, false, griglia);
}

std::vector<PuntoLetto> AnalizzaTXT(const QStringList& righe)
{
    return DopoIntestazione(righe, 2, [](const RigaPunto& riga, int numero) {
        return ConCodice(numero, {riga.Numero(2), riga.Numero(3)}, riga.Quota(4), riga.Testo(5), u"B");
    });
}

std::vector<PuntoLetto> AnalizzaDVW(const QStringList& righe)
{
    const qsizetype sezione = righe.indexOf(u"[POINTS]");
    const auto prima =
        sezione < 0 ? righe.end() : std::find_if_not(righe.begin() + sezione + 1, righe.end(), RigaVuota);
    // A file written on a Chinese system parts its fields with the section sign of that code page, and its codes are
    // in that page, as the job import reads them.
    const QString primaRiga = prima == righe.end() ? QString() : *prima;
    const bool cinese = RigaCinese(primaRiga);
    const QString separatore = cinese ? ParagrafoCinese : "§";
    EsigiSeparatore(primaRiga, separatore);

    std::vector<PuntoLetto> punti;
    for (int i = int(prima - righe.begin()); i < righe.size() && !righe[i].startsWith(u'['); ++i) {
        if (RigaVuota(righe[i]))
            continue;
        // The machine's own format, which never quotes: its fields are split as the job import splits them, all that
        // follows the key's "=" being the value, an "=" in the code too.
        const RigaPunto riga(righe[i].section(u'=', 1).split(separatore), i, RigaPunto::CampiQualsiasi);
        const int numero = int(punti.size()) + 1;
        const QString codice = cinese ? TestoCinese(riga.Testo(5)) : riga.Testo(5);
        punti.push_back(ConCodice(numero, {riga.Numero(1), riga.Numero(2)}, riga.Quota(3), codice, u"B"));
    }
    return punti;
}

std::vector<PuntoLetto> AnalizzaASCII(const QStringList& righe, const QString& colonne, GrigliaUTM& griglia)
{
    const bool virgole = colonne.contains(u',');
    const QStringList nomi = virgole ? DividiCampiDelimitati(colonne, u',') : colonne.split(u' ');
    const auto campo = [&](QStringView nome) { return int(nomi.indexOf(nome)) + 1; };
    const int num = campo(u"Num"), est = campo(u"Est"), nord = campo(u"Nord"), lat = campo(u"Lat"), lon = campo(u"Lon");
    const int quota = campo(u"Quota"), nota = campo(u"Nota");

    const auto prima = std::ranges::find_if_not(righe, RigaVuota);
    EsigiSeparatore(prima == righe.end() ? QString() : prima->simplified(), virgole ? "," : " ");

    // Between commas a name may be quoted, as the export writes one that holds a comma, a quote or a line break.
    std::vector<RecordDelimitato> record;
    if (virgole)
        record = RecordDelimitati(righe, u',');
    else
        for (int i = 0; i < righe.size(); ++i)
            record.push_back({righe[i], i});
    std::vector<PuntoLetto> punti;
    for (const auto& [testo, i] : record) {
        if (RigaSenzaValori(testo, virgole ? u',' : u' '))
            continue;
        // Between blanks the last column takes the rest of the line; between commas a line has no more fields than
        // the format has columns.
        const RigaPunto riga(virgole ? DividiCampiDelimitati(testo, u',') : DividiAgliSpazi(testo, nomi.size()), i,
                             int(nomi.size()));
        punti.push_back({{.Nome = riga.Testo(num),
                          .Posizione = lat ? riga.InUTM(riga.Numero(lat), riga.Numero(lon), griglia)
                                           : Punto2D{riga.Numero(est), riga.Numero(nord)},
                          .Quota = riga.Quota(quota),
                          .Nota = riga.Testo(nota)}});
    }
    return punti;
}

} // namespace korvine
