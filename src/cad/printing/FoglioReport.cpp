/*
 * Lays out the pages of a report in millimetres: a header, a footer and, between them, the band
 * left for the body. The constructor prepares the first page and `NuovaPagina` the later ones;
 * both go through `Intesta`, which draws the header and footer and sets `InizioCorpoPagina` and
 * `FineCorpoPagina` from where they end. Texts are placed by their baselines, and `Ingombro` turns
 * a baseline into the rectangle used to find overlaps. A header line, date or footer too wide for
 * its room throws an `Errore`.
 */
#include "cad/printing/FoglioReport.h"

#include "platform/FileImmagine.h"
#include "platform/Format.h"

#include <algorithm>

namespace korvine {

namespace {

constexpr double RientroCornice = 5;
constexpr double RientroTesto = 2;
constexpr double RaggioCornice = 2.5;
constexpr double DistaccoCorpo = 5;
constexpr int PennaCornice = 2;

} // namespace

// The codes are case-sensitive: `%m` is the month's number, `%M` its name. `%s` and `%a` are the
// two halves of the year, so in 2024 `%s%a` gives 2024. `momento` must hold a valid date, because
// its weekday and month index the name tables.
QString FormattaDataOraReport(QString formato, const QDateTime& momento)
{
    static constexpr const char* giorni[] = {Frase("Lunedi'"),  Frase("Martedi'"), Frase("Mercoledi'"),
                                             Frase("Giovedi'"), Frase("Venerdi'"), Frase("Sabato"),
                                             Frase("Domenica")};
    static constexpr const char* mesi[] = {Frase("Gennaio"),   Frase("Febbraio"), Frase("Marzo"),    Frase("Aprile"),
                                           Frase("Maggio"),    Frase("Giugno"),   Frase("Luglio"),   Frase("Agosto"),
                                           Frase("Settembre"), Frase("Ottobre"),  Frase("Novembre"), Frase("Dicembre")};
    const QDate data = momento.date();
    const QTime ora = momento.time();
    const std::pair<const char*, int> numeri[] = {
        {"%g", data.day()}, {"%m", data.month()}, {"%s", data.year() / 100}, {"%a", data.year() % 100},
        {"%o", ora.hour()}, {"%n", ora.minute()}, {"%c", ora.second()}};
    for (const auto& [codice, numero] : numeri)
        formato.replace(codice, Format("%.2d", numero));
    formato.replace("%G", TraduciStringa(giorni[data.dayOfWeek() - 1]));
    return formato.replace("%M", TraduciStringa(mesi[data.month() - 1]));
}

Risultato<QImage> CaricaBitmapReport(const QString& percorso)
{
    const auto motivo = [&](const QString& perche) {
        return Errore(TraduciFormato("Impossibile caricare il file %s", percorso) + "\n(" + perche + ')');
    };
    // Running out of memory on a large picture becomes an ordinary error, like an unreadable file,
    // instead of leaving the function as an exception.
    try {
        Risultato<QImage> immagine = LeggiImmagineSuCarta(percorso);
        return immagine ? immagine : motivo(immagine.Motivo());
    } catch (const std::bad_alloc&) {
        return motivo(TraduciStringa("Memoria insufficiente"));
    }
}

// The first page is ready on return, so `NuovaPagina` is needed only from the second on. `Destra`
// is worked out from the size of `Tela`, which must therefore be declared before it. Throws when
// the picture cannot be loaded or the page has no room.
FoglioReport::FoglioReport(const Foglio& foglio, const ImpostazioniReport& impostazioni)
    : Tela(foglio, InMillimetri), Sinistra(impostazioni.Margini.Sinistro),
      Destra(Tela.Dimensioni().width() - impostazioni.Margini.Destro), m_dati(impostazioni)
{
    const IntestazioneReport& testa = m_dati.Intestazione;
    if (testa.Abilita && testa.Bitmap.Abilita && !testa.Bitmap.NomeFile.isEmpty()) {
        const auto bitmap = CaricaBitmapReport(testa.Bitmap.NomeFile);
        if (!bitmap)
            throw Errore(bitmap.Motivo());
        m_bitmap = *bitmap;
    }
    Intesta();
}

void FoglioReport::NuovaPagina()
{
    Tela.NuovaPagina();
    Intesta();
}

// Works out the body anew for each page, since the first may differ: the header can be on it
// alone, and the footer can start from the second. Where either is absent, the margin bounds the
// body.
void FoglioReport::Intesta()
{
    const bool prima = Tela.PaginaCorrente() == 1;
    const bool conTesta = m_dati.Intestazione.Abilita && (prima || m_dati.Intestazione.SuTutte);
    const bool conPie = m_dati.PieDiPagina.Abilita && !(prima && m_dati.PieDiPagina.DallaSeconda);
    Penna(PennaCornice);
    InizioCorpoPagina = conTesta ? DisegnaIntestazione() : m_dati.Margini.Superiore;
    FineCorpoPagina = conPie ? DisegnaPieDiPagina() : Tela.Dimensioni().height() - m_dati.Margini.Inferiore;
    // Otherwise every line would start a page of its own below the sheet's edge.
    if (InizioCorpoPagina + AltezzaRiga(m_dati.Corpo.Fonte) > FineCorpoPagina)
        throw Errore(TraduciFormato(
            "L'intestazione, il piè di pagina e i margini non lasciano spazio al testo sulla pagina alta %s mm",
            qRound(Tela.Dimensioni().height())));
}

// `y` is the baseline, so the rectangle reaches above and below it. A text 40 wide between 10 and
// 110 starts at 10, 40 or 70 when aligned left, centre or right. One wider than the space makes
// `avanzo` negative and sticks out on the left, or on both sides when centred.
QRectF FoglioReport::Ingombro(const QString& testo, const FontePagina& fonte, AllineamentoReport allineamento,
                              double da, double a, double y)
{
    const MisureTesto misure = Tela.Misura(testo, fonte);
    if (allineamento != AllineamentoReport::Sinistra) {
        const double avanzo = a - da - misure.Larghezza;
        da += allineamento == AllineamentoReport::Centro ? avanzo / 2 : avanzo;
    }
    return {QPointF(da, y - misure.Ascesa), QPointF(da + misure.Larghezza, y + misure.Discesa)};
}

QRectF FoglioReport::Scrivi(const QString& testo, const FonteReport& carattere, AllineamentoReport allineamento,
                            double da, double a, double y, const QRectF& ritaglio)
{
    // The null rectangle intersects nothing, so an empty text never counts as an overlap.
    if (testo.isEmpty())
        return {};
    const QRectF ingombro = Ingombro(testo, carattere.Fonte, allineamento, da, a, y);
    Tela.ColoreTesto = carattere.Tinta;
    Tela.Scrivi({ingombro.left(), y}, testo, carattere.Fonte, ritaglio);
    return ingombro;
}

void FoglioReport::Penna(int spessore, Colore tinta)
{
    Tela.Penna.Spessore = spessore;
    Tela.Penna.Tinta = tinta;
}

double FoglioReport::AltezzaRiga(const FontePagina& fonte)
{
    const MisureTesto misure = Tela.Misura("M", fonte);
    return misure.Ascesa + misure.Discesa;
}

double FoglioReport::Discesa(const FontePagina& fonte)
{
    return Tela.Misura("M", fonte).Discesa;
}

// Gives the area left for the lines and the place of the picture, null when there is none. Only a
// picture above lowers the top of the area; one at the side narrows it, and `DisegnaIntestazione`
// allows for its height.
FoglioReport::PostiIntestazione FoglioReport::DisegnaBitmap(double rientro)
{
    QRectF area(QPointF(Sinistra + rientro, m_dati.Margini.Superiore + rientro),
                QPointF(Destra - rientro, Tela.Dimensioni().height()));
    // Checked before anything of the header is drawn, and also without a picture, because the
    // lines alone can be too wide.
    AmmettiLarghezzaIntestazione(area.width());
    if (m_bitmap.isNull())
        return {area, {}};
    const BitmapReport& bitmap = m_dati.Intestazione.Bitmap;
    QRectF posto(area.topLeft(), QSizeF(bitmap.Larghezza, bitmap.Altezza));
    if (bitmap.Posizione == PostoBitmap::Sopra) {
        posto.moveLeft((Tela.Dimensioni().width() - posto.width()) / 2);
        area.setTop(posto.bottom());
    } else if (bitmap.Posizione == PostoBitmap::Sinistra) {
        area.setLeft(posto.right());
    } else {
        posto.moveRight(area.right());
        area.setRight(posto.left());
    }
    Tela.FiguraIn(m_bitmap, posto);
    return {area, posto};
}

// `traMargini` is already less the frame's inset. On a sheet of 210 with margins of 10 and a frame
// it is 180, which leaves 176 for a line, or 116 beside a picture 60 wide. `DisegnaIntestazione`
// writes its lines within these same widths, so the two must change together.
void FoglioReport::AmmettiLarghezzaIntestazione(double traMargini)
{
    const IntestazioneReport& testa = m_dati.Intestazione;
    double richiesta = 0;
    for (const QString& riga : testa.Testo.split('\n'))
        richiesta = std::max(richiesta, Tela.Misura(riga.trimmed(), testa.Carattere.Fonte).Larghezza);
    const double accanto = traMargini - 2 * RientroTesto;
    if (m_bitmap.isNull() || testa.Bitmap.Posizione == PostoBitmap::Sopra) {
        // A picture above is centred on the sheet, and the lines have the whole width below it.
        const double foglio = Tela.Dimensioni().width();
        if (!m_bitmap.isNull() && testa.Bitmap.Larghezza > foglio)
            throw Errore(TraduciFormato("Il logo largo %s mm non entra nei %s mm della pagina",
                                        Format("%.1f", testa.Bitmap.Larghezza), Format("%.1f", foglio)));
        if (richiesta > accanto)
            throw Errore(TraduciFormato("La riga più lunga dell'intestazione chiede %s mm, ma la pagina ne lascia %s: "
                                        "ridurre le righe o la loro fonte",
                                        Format("%.1f", richiesta), Format("%.1f", std::max(0.0, accanto))));
        return;
    }
    const double larghezza = testa.Bitmap.Larghezza;
    if (larghezza > traMargini)
        throw Errore(TraduciFormato("Il logo largo %s mm non entra nei %s mm della pagina", Format("%.1f", larghezza),
                                    Format("%.1f", traMargini)));
    const double resta = accanto - larghezza;
    // Without lines a picture may fill the whole width, although `resta` is then below zero.
    if (richiesta > 0 && richiesta > resta)
        throw Errore(TraduciFormato("Accanto al logo largo %s mm restano %s mm per l'intestazione, la cui riga più "
                                    "lunga ne chiede %s: ridurre il logo o le righe",
                                    Format("%.1f", larghezza), Format("%.1f", std::max(0.0, resta)),
                                    Format("%.1f", richiesta)));
}

// Goes down the page through picture, lines and date, and draws the frame last, because only then
// is its height known. Gives the height at which the body starts.
double FoglioReport::DisegnaIntestazione()
{
    const IntestazioneReport& testa = m_dati.Intestazione;
    const double rientro = testa.Cornice == LineaReport::Nessuna ? 0 : RientroCornice;
    // Leaves out the frame's inset: with a top margin of 10, a frame and a picture 20 high this is
    // 30, while the picture ends at 35.
    const double sottoBitmap = m_dati.Margini.Superiore + (m_bitmap.isNull() ? 0 : testa.Bitmap.Altezza);
    const auto [area, figura] = DisegnaBitmap(rientro);
    // What the date line must not cross: the picture and the lines.
    std::vector<QRectF> occupati{figura};
    double y = area.top();
    // Splitting an empty text would give one empty line, and the header would grow by a row.
    for (const QString& riga : testa.Testo.isEmpty() ? QStringList() : testa.Testo.split('\n')) {
        y += AltezzaRiga(testa.Carattere.Fonte);
        occupati.push_back(Scrivi(riga.trimmed(), testa.Carattere, testa.Allineamento, area.left() + RientroTesto,
                                  area.right() - RientroTesto, y));
    }
    if (testa.DataOra.Abilita) {
        FonteReport carattere = testa.Carattere;
        carattere.Fonte.Punti = testa.DataOra.Dimensione;
        y = std::max(sottoBitmap, y) + rientro;
        // A centred date is centred on the whole sheet, whereas the lines are centred in the area
        // that the picture leaves.
        const bool centrata = testa.DataOra.Posizione == AllineamentoReport::Centro;
        const double da = centrata ? 0 : Sinistra + rientro;
        const double a = centrata ? Tela.Dimensioni().width() : Destra - rientro;
        const QString data = FormattaDataOraReport(testa.DataOra.Formato.trimmed(), m_momento);
        if (const double richiesta = Tela.Misura(data, carattere.Fonte).Larghezza; richiesta > a - da)
            throw Errore(TraduciFormato("La data chiede %s mm, ma la pagina ne lascia %s: ridurre la sua dimensione o "
                                        "il suo formato",
                                        Format("%.1f", richiesta), Format("%.1f", std::max(0.0, a - da))));
        // The date shares the last line's baseline, or the picture's bottom, where there is room beside them;
        // where it would print over either, it takes a line of its own below them all.
        const QRectF posto = Ingombro(data, carattere.Fonte, testa.DataOra.Posizione, da, a, y);
        if (std::ranges::any_of(occupati, [&](const QRectF& occupato) { return occupato.intersects(posto); })) {
            // `y - posto.top()` is the date's height above its baseline. With the baseline at 35,
            // the top at 32 and a picture ending at 35, the date moves to 38, where its top just
            // meets the picture.
            double fondo = y;
            for (const QRectF& occupato : occupati)
                if (!occupato.isNull())
                    fondo = std::max(fondo, occupato.bottom() + y - posto.top());
            y = fondo;
        }
        Scrivi(data, carattere, testa.DataOra.Posizione, da, a, y);
    }
    // With `sottoBitmap` at 30 and the date at 38, the header closes at 40, and with a frame the
    // body starts at 50.
    const double fondo = std::max(sottoBitmap + RientroCornice, y + RientroTesto);
    if (testa.Cornice != LineaReport::Nessuna)
        DisegnaCornice(fondo);
    return fondo + rientro + DistaccoCorpo;
}

void FoglioReport::DisegnaCornice(double fondo)
{
    const IntestazioneReport& testa = m_dati.Intestazione;
    const QRectF cornice(QPointF(Sinistra, m_dati.Margini.Superiore), QPointF(Destra, fondo));
    const double raggio = testa.Arrotondata ? RaggioCornice : 0;
    Tela.RiquadroArrotondato(cornice, raggio);
    if (testa.Cornice == LineaReport::Doppia)
        Tela.RiquadroArrotondato(cornice.adjusted(1, 1, -1, -1), raggio);
    if (!testa.Ombra)
        return;
    // The shadow is an L-shaped strip 1 mm wide along the right and bottom sides. It passes
    // `Destra` and `fondo` by that much, and its corners stay square even when those of the frame
    // are round.
    const QRectF ombra = cornice.translated(1, 1);
    const QPolygonF squadra({{Destra, ombra.top()},
                             ombra.topRight(),
                             ombra.bottomRight(),
                             ombra.bottomLeft(),
                             {ombra.left(), fondo},
                             cornice.bottomRight()});
    Tela.Riempi({&squadra, 1}, {.Tinta = Nero});
}

// Builds upwards from the bottom margin and gives the height at which the body must end. The
// lowest baseline lies on the margin itself, so descenders reach below it.
double FoglioReport::DisegnaPieDiPagina()
{
    const PieDiPaginaReport& pie = m_dati.PieDiPagina;
    // The rise from a baseline to the top of its line.
    const double salita = AltezzaRiga(pie.Carattere.Fonte) - Discesa(pie.Carattere.Fonte);
    double y = Tela.Dimensioni().height() - m_dati.Margini.Inferiore;
    // Between the margins, or across the sheet for a centred text; a text wider than that would leave the page.
    const auto estremi = [&](AllineamentoReport posto, const QString& testo) {
        const bool centrato = posto == AllineamentoReport::Centro;
        const std::pair estremi{centrato ? 0 : Sinistra, centrato ? Tela.Dimensioni().width() : Destra};
        const double spazio = estremi.second - estremi.first;
        if (const double richiesta = Tela.Misura(testo, pie.Carattere.Fonte).Larghezza; richiesta > spazio)
            throw Errore(TraduciFormato("Il piè di pagina chiede %s mm, ma la pagina ne lascia %s: ridurre il testo o "
                                        "la sua fonte",
                                        Format("%.1f", richiesta), Format("%.1f", std::max(0.0, spazio))));
        return estremi;
    };
    // Stays null when no number is printed, so the overlap test below finds nothing.
    QRectF numeroPagina;
    if (pie.Numero.Abilita) {
        // With a start of 5, the third page is number 7.
        const int numero = pie.Numero.Inizio + Tela.PaginaCorrente() - 1;
        const QString scritta = QString(pie.Numero.Formato).replace("%p", QString::number(numero)).trimmed();
        const auto [da, a] = estremi(pie.Numero.Posizione, scritta);
        numeroPagina = Scrivi(scritta, pie.Carattere, pie.Numero.Posizione, da, a, y);
    }
    const QString testo = pie.Testo.trimmed();
    const auto [da, a] = estremi(pie.Allineamento, testo);
    // A text long enough to reach the page number goes up a line, as it does when the two share an alignment.
    if (pie.Numero.Posizione == pie.Allineamento ||
        numeroPagina.intersects(Ingombro(testo, pie.Carattere.Fonte, pie.Allineamento, da, a, y)))
        y -= salita;
    Scrivi(testo, pie.Carattere, pie.Allineamento, da, a, y);

    // An empty text still keeps its line. On a sheet 297 high with a bottom margin of 10, a rise
    // of 4 and a text that was not moved up, `cima` is 283. The body then ends at 278 without a
    // separator and at 276 with one, single or double, since both reserve the same 2 mm.
    const double cima = y - salita;
    if (pie.Separatore == LineaReport::Nessuna)
        return cima - DistaccoCorpo;
    Filetto(cima - 1);
    if (pie.Separatore == LineaReport::Doppia)
        Filetto(cima - 2);
    return cima - 2 - DistaccoCorpo;
}

} // namespace korvine
