/*
 * Reads and writes the report's print settings in STAMPA.INI, and judges whether the margins leave
 * room for a table. The same exchange functions serve loading and saving: each names its sections
 * and keys once, and the direction flag of the `Scambio` handed to it decides which way the values
 * go. Loading starts from the defaults, lets the file replace them, then corrects the values that
 * depend on each other or on the machine, such as margins against the sheet. Saving runs the same
 * functions on a copy, since they take their variables by mutable reference.
 */
#include "cad/printing/ImpostazioniReport.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Stampanti.h"

namespace korvine {

namespace {

// Bounds the count read from the file, which sizes a list and drives a loop in `ScambiaRighe`.
constexpr int MassimoRigheIntestazione = 1000;
constexpr double MillimetriPerPunto = 25.4 / 72;
constexpr double InterlineaRighe = 1.3; ///< as the table prints its rows when their distance follows the font

constexpr std::pair<const char*, bool FontePagina::*> Stili[] = {{Frase("Grassetto"), &FontePagina::Grassetto},
                                                                 {Frase("Corsivo"), &FontePagina::Corsivo},
                                                                 {Frase("Sottolineato"), &FontePagina::Sottolineato},
                                                                 {Frase("Barrato"), &FontePagina::Barrato}};

// The lowest byte is red and the highest blue, so Rosso is 0x0000FF and Blu 0xFF0000.
constexpr std::pair<const char*, Colore> Colori[] = {
    {Frase("Nero"), Nero},        {Frase("Blu"), 0xFF0000},     {Frase("Verde"), 0x00FF00},  {Frase("Rosso"), 0x0000FF},
    {Frase("Azzurro"), 0xFFFF00}, {Frase("Magenta"), 0xFF00FF}, {Frase("Giallo"), 0x00FFFF}, {Frase("Bianco"), Bianco}};

/// Each word is followed by a "+".
QString ParoleStile(const FontePagina& fonte)
{
    QString parole;
    // Bold and italic give "Grassetto+Corsivo+" when untranslated; `TestoStileReport` drops the
    // last "+", while `ScambiaFonte` stores the words with it.
    for (const auto& [nome, stile] : Stili)
        if (fonte.*stile)
            parole += TraduciStringa(nome) + '+';
    return parole;
}

// Sets all four flags, so a style that the text doesn't name is cleared. Words are searched for
// anywhere in the text, whatever their order or separator, and both the Italian and the translated
// names count, so a file written in Italian still reads under another language.
void LeggiStile(const QString& testo, FontePagina& fonte)
{
    for (const auto& [nome, stile] : Stili)
        fonte.*stile = testo.contains(nome) || testo.contains(TraduciStringa(nome));
}

// A text that is no known name is taken as a number, the form `TestoColoreReport` gives to colours
// outside the table.
Colore LeggiColore(const QString& testo)
{
    for (const auto& [nome, colore] : Colori)
        if (testo == nome || testo == TraduciStringa(nome))
            return colore;
    return NelIntervallo(LeggiIntero(testo), Nero, Limiti::ValoreColore);
}

FileIni IniStampa()
{
    return FileIni(Programma.CartellaProgramma + "STAMPA.INI");
}

/// Carries values between the file and their variables, either way, so that each key is named once. A variable's
/// value is its default.
struct Scambio {
    FileIni& Ini;
    bool Scrive;
    QString Sezione = {};

    // Shares the file and the direction but replaces the section: sections don't nest, and the
    // object it is called on keeps its own.
    Scambio In(const QString& sezione) const { return {Ini, Scrive, sezione}; }

    // Trims only what goes to the file; the variable keeps its blanks. Returning the object lets
    // the keys of a section be chained.
    const Scambio& Testo(const QString& chiave, QString& valore) const
    {
        if (Scrive)
            Ini.ScriviTesto(Sezione, chiave, valore.trimmed());
        else
            valore = Ini.LeggiTesto(Sezione, chiave, valore);
        return *this;
    }

    const Scambio& Reale(const QString& chiave, double& valore, const Intervallo& limiti) const
    {
        if (Scrive)
            Ini.ScriviReale(Sezione, chiave, valore);
        else
            valore = LeggiNelIntervallo(Ini, Sezione, chiave, valore, limiti);
        return *this;
    }

    // Serves integers, enumerations, flags and colours alike, by passing them through `int`.
    template <class T>
    const Scambio& Intero(const QString& chiave, T& valore, const Intervallo& limiti) const
    {
        if (Scrive)
            Ini.ScriviIntero(Sezione, chiave, static_cast<int>(valore));
        else
            valore = static_cast<T>(LeggiEntro(Ini, Sezione, chiave, static_cast<int>(valore), limiti));
        return *this;
    }

    /// For a key that no spin edit shows: a value outside `limiti` gives the default.
    const Scambio& InteroNelIntervallo(const QString& chiave, double& valore, const Intervallo& limiti) const
    {
        // The variable is a double but the file holds a whole number, so 10.5 is written as 10.
        if (Scrive)
            Ini.ScriviIntero(Sezione, chiave, static_cast<int>(valore));
        else
            valore = LeggiNelIntervallo(Ini, Sezione, chiave, static_cast<int>(valore), limiti);
        return *this;
    }

    /// Written as 0 or 1; a true of -1 is read as well.
    const Scambio& Spunta(const QString& chiave, bool& valore) const { return Intero(chiave, valore, Interi(-1, 1)); }
    /// One of three.
    const Scambio& Scelta(const QString& chiave, auto& valore) const { return Intero(chiave, valore, Interi(0, 2)); }
};

void ScambiaCorpo(const Scambio& sezione, FonteReport& corpo)
{
    // The words are made from the present font before the exchange, so that on reading they are
    // the default of a missing key, and are parsed back after it.
    QString stile = TestoStileReport(corpo.Fonte);
    QString colore = TestoColoreReport(corpo.Tinta);
    sezione.Testo("Nome", corpo.Fonte.Nome)
        .InteroNelIntervallo("Dimensione", corpo.Fonte.Punti, Limiti::PuntiFonteReport);
    sezione.Testo("Stile", stile).Testo("Colore", colore);
    LeggiStile(stile, corpo.Fonte);
    corpo.Tinta = LeggiColore(colore);
}

// Unlike the body font, this one has its own key names and stores its colour as a number, not by
// name.
void ScambiaFonte(const Scambio& sezione, FonteReport& carattere)
{
    QString stile = ParoleStile(carattere.Fonte);
    sezione.Testo("NomeFonte", carattere.Fonte.Nome)
        .InteroNelIntervallo("DimensioneFonte", carattere.Fonte.Punti, Limiti::PuntiFonteReport);
    sezione.Testo("StileFonte", stile).Intero("ColoreFonte", carattere.Tinta, Limiti::ValoreColore);
    LeggiStile(stile, carattere.Fonte);
}

void ScambiaRighe(const Scambio& sezione, QString& testo)
{
    // Splitting an empty text would give one empty line, so it is made no lines at all.
    QStringList righe = testo.isEmpty() ? QStringList() : testo.split('\n');
    int quante = static_cast<int>(righe.size());
    sezione.Intero("NumRighe", quante, Interi(0, MassimoRigheIntestazione));
    // On reading, this makes room for the lines the file announces, or cuts the default ones; on
    // writing the size is already right. "A\nB" is stored as NumRighe 2, Riga0 A and Riga1 B.
    righe.resize(quante);
    for (int i = 0; i < quante; ++i)
        sezione.Testo(Format("Riga%d", i), righe[i]);
    testo = righe.join('\n');
}

void ScambiaIntestazione(const Scambio& file, IntestazioneReport& testa)
{
    const Scambio sezione = file.In("INTESTAZIONE");
    sezione.Spunta("Abilita", testa.Abilita).Scelta("Allineamento", testa.Allineamento);
    ScambiaRighe(sezione, testa.Testo);
    sezione.Spunta("PrimaOTutte", testa.SuTutte);
    ScambiaFonte(sezione, testa.Carattere);
    // Sections keep equal keys apart: "Abilita" and "Posizione" recur in several of them.
    file.In("BMP")
        .Spunta("Abilita", testa.Bitmap.Abilita)
        .Testo("NomeFile", testa.Bitmap.NomeFile)
        .Scelta("Posizione", testa.Bitmap.Posizione)
        .Reale("Larghezza", testa.Bitmap.Larghezza, Limiti::Positivo)
        .Reale("Altezza", testa.Bitmap.Altezza, Limiti::Positivo);
    file.In("CORNICE")
        .Scelta("Tipo", testa.Cornice)
        .Spunta("Arrotondata", testa.Arrotondata)
        .Spunta("Ombra", testa.Ombra);
    file.In("DATA/ORA")
        .Spunta("Abilita", testa.DataOra.Abilita)
        .Testo("Formato", testa.DataOra.Formato)
        .Scelta("Posizione", testa.DataOra.Posizione)
        .Intero("Dimensione", testa.DataOra.Dimensione, Limiti::DimensioneDataOraReport);
}

void ScambiaPieDiPagina(const Scambio& file, PieDiPaginaReport& pie)
{
    const Scambio sezione = file.In("PIEDIPAGINA");
    sezione.Spunta("Abilita", pie.Abilita).Testo("Testo", pie.Testo).Scelta("Allineamento", pie.Allineamento);
    ScambiaFonte(sezione, pie.Carattere);
    file.In("NUMEROPAGINA")
        .Spunta("Abilita", pie.Numero.Abilita)
        .Testo("Formato", pie.Numero.Formato)
        .Scelta("Posizione", pie.Numero.Posizione)
        .Intero("Inizio", pie.Numero.Inizio, Limiti::PrimaPaginaReport);
    file.In("SEPARATORE").Scelta("Tipo", pie.Separatore);
    file.In("TUTTEONOPRIMA").Spunta("Tipo", pie.DallaSeconda);
}

void ScambiaImpaginazione(const Scambio& file, ImpostazioniReport& dati)
{
    // The file stores the opposite of the variable: 1 is portrait. The flag is turned before the
    // exchange and back after it, which leaves it unchanged when saving.
    bool verticale = !dati.Orizzontale;
    file.In("PRINTER").Spunta("Orient", verticale);
    dati.Orizzontale = !verticale;
    ScambiaCorpo(file.In("FONTETESTO"), dati.Corpo);
    file.In("MARGINI")
        .Intero("Superiore", dati.Margini.Superiore, Limiti::MargineReport)
        .Intero("Inferiore", dati.Margini.Inferiore, Limiti::MargineReport)
        .Intero("Sinistro", dati.Margini.Sinistro, Limiti::MargineReport)
        .Intero("Destro", dati.Margini.Destro, Limiti::MargineReport);
    file.In("GRIGLIA")
        .Spunta("Verticale", dati.Griglia.Verticale)
        .Spunta("Orizzontale", dati.Griglia.Orizzontale)
        .Spunta("LineeEsterne", dati.Griglia.LineeEsterne)
        .Reale("Distanza", dati.Griglia.Distanza, QualsiasiNumero);
    // A negative distance is meaningful, as it makes the rows follow the font, so no plain
    // interval was given above and the value is checked here, on reading only.
    if (!file.Scrive && !DistanzaRigheAmmessa(dati.Griglia.Distanza))
        dati.Griglia.Distanza = GrigliaReport{}.Distanza;
    ScambiaIntestazione(file, dati.Intestazione);
    ScambiaPieDiPagina(file, dati.PieDiPagina);
}

void ScambiaEsportazione(const Scambio& file, EsportazioneReport& dati)
{
    file.In("PRINTFILE")
        .Testo("Separator", dati.Separatore)
        .Testo("CarDec", dati.Decimale)
        .Testo("LastFile", dati.UltimoFile)
        .Spunta("ExpTitle", dati.Titoli)
        .Spunta("ExpGenText", dati.Testi);
}

void ScambiaDestinazione(const Scambio& file, ImpostazioniReport& dati, bool modoPDF)
{
    // Each mode touches its own keys only, so saving in one leaves the other's destination as it
    // was. Loading calls this once for each mode.
    if (modoPDF) {
        file.In("STAMPA").Spunta("OpenPDF", dati.ApriPDF).Testo("DirPDF", dati.CartellaPDF);
        return;
    }
    file.In("STAMPANTE").Testo("Stampante", dati.Stampante);
    ScambiaEsportazione(file, dati.Esportazione);
}

} // namespace

ImpostazioniReport LeggiImpostazioniReport()
{
    ImpostazioniReport dati{.CartellaPDF = Programma.CartellaOutTxt};
    FileIni ini = IniStampa();
    const Scambio lettura{ini, false};
    ScambiaImpaginazione(lettura, dati);
    ScambiaDestinazione(lettura, dati, false);
    ScambiaDestinazione(lettura, dati, true);
    // The default covers a missing key; this covers a folder that comes out empty.
    if (dati.CartellaPDF.isEmpty())
        dati.CartellaPDF = Programma.CartellaProgramma;
    // Anything but a point, even an empty text, becomes a comma.
    if (dati.Esportazione.Decimale != u'.')
        dati.Esportazione.Decimale = ",";
    // Needs the margins, grid, body font and orientation already read. A landscape sheet is turned
    // first, so an A4 is judged by its 210 mm, not 297. When the height is too small, all four
    // margins return to their defaults.
    const QSizeF foglio = StampanteCorrente().Formato.size(QPageSize::Millimeter);
    if (!ReclamoMargini(dati, dati.Orizzontale ? foglio.transposed() : foglio).isEmpty())
        dati.Margini = MarginiReport{};
    // A picture left enabled without its file would make `FoglioReport` throw, and the report
    // would not print.
    if (BitmapReport& bitmap = dati.Intestazione.Bitmap; !EsisteFile(bitmap.NomeFile)) {
        bitmap.Abilita = false;
        bitmap.NomeFile.clear();
    }
    return dati;
}

// Writes the layout and the destination of the given mode; the settings come by value because the
// exchange needs variables it may change.
Esito SalvaImpostazioniReport(ImpostazioniReport impostazioni, bool modoPDF)
{
    FileIni ini = IniStampa();
    return ini.Raggruppa([&] {
        ScambiaDestinazione({ini, true}, impostazioni, modoPDF);
        ScambiaImpaginazione({ini, true}, impostazioni);
    });
}

Esito SalvaEsportazioneReport(EsportazioneReport esportazione)
{
    FileIni ini = IniStampa();
    return ini.Raggruppa([&] { ScambiaEsportazione({ini, true}, esportazione); });
}

// Zero is a fixed distance; only a negative one follows the font, where 10 points give 1.3 * 10 *
// 25.4 / 72, about 4.6 mm. Must agree with `StampaTabella::Passo`, or margins accepted here would
// be refused when the table is printed.
double PassoRigheReport(const GrigliaReport& griglia, const FonteReport& corpo)
{
    return griglia.Distanza >= 0 ? griglia.Distanza : InterlineaRighe * corpo.Fonte.Punti * MillimetriPerPunto;
}

QString ReclamoMargini(const ImpostazioniReport& impostazioni, QSizeF foglio)
{
    const MarginiReport& margini = impostazioni.Margini;
    const double spazio = foglio.height() - margini.Superiore - margini.Inferiore;
    const double righe = 2 * PassoRigheReport(impostazioni.Griglia, impostazioni.Corpo);
    if (spazio >= righe)
        return {};
    // Margins that together exceed the sheet are reported as leaving 0.0 mm, not a negative
    // height.
    return TraduciFormato("I margini superiore e inferiore lasciano %s mm sulla pagina alta %s mm: una tabella ne "
                          "chiede %s per i titoli delle colonne e una riga",
                          Format("%.1f", std::max(spazio, 0.0)), qRound(foglio.height()), Format("%.1f", righe));
}

QString TestoStileReport(const FontePagina& fonte)
{
    const QString parole = ParoleStile(fonte);
    return parole.isEmpty() ? TraduciPerModulo("Normale") : parole.chopped(1);
}

QString TestoColoreReport(Colore colore)
{
    for (const auto& [nome, valore] : Colori)
        if (valore == colore)
            return TraduciPerModulo(nome);
    // Decimal, which `LeggiColore` can read back: 0x000080 gives "128".
    return QString::number(colore);
}

} // namespace korvine
