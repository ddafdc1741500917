#include "cad/printing/FoglioReport.h"

#include "platform/FileImmagine.h"
#include "platform/Format.h"

namespace korvine {

namespace {

constexpr double RientroCornice = 5;
constexpr double RientroTesto = 2;
constexpr double RaggioCornice = 2.5;
constexpr double DistaccoCorpo = 5;
constexpr int PennaCornice = 2;

} // namespace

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
    try {
        Risultato<QImage> immagine = LeggiImmagineSuCarta(percorso);
        return immagine ? immagine : motivo(immagine.Motivo());
    } catch (const std::bad_alloc&) {
        return motivo(TraduciStringa("Memoria insufficiente"));
    }
}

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

void FoglioReport::Scrivi(const QString& testo, const FonteReport& carattere, AllineamentoReport allineamento,
                          double da, double a, double y, const QRectF& ritaglio)
{
    if (testo.isEmpty())
        return;
    if (allineamento != AllineamentoReport::Sinistra) {
        const double avanzo = a - da - Tela.Misura(testo, carattere.Fonte).Larghezza;
        da += allineamento == AllineamentoReport::Centro ? avanzo / 2 : avanzo;
    }
    Tela.ColoreTesto = carattere.Tinta;
    Tela.Scrivi({da, y}, testo, carattere.Fonte, ritaglio);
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

QRectF FoglioReport::DisegnaBitmap(double rientro)
{
    QRectF area(QPointF(Sinistra + rientro, m_dati.Margini.Superiore + rientro),
                QPointF(Destra - rientro, Tela.Dimensioni().height()));
    if (m_bitmap.isNull())
        return area;
    const BitmapReport& bitmap = m_dati.Intestazione.Bitmap;
    AmmettiLarghezzaBitmap(area.width());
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
    return area;
}

void FoglioReport::AmmettiLarghezzaBitmap(double traMargini)
{
    const IntestazioneReport& testa = m_dati.Intestazione;
    const double larghezza = testa.Bitmap.Larghezza;
    // A picture above is centred on the sheet; one beside the lines must leave them their room between the margins.
    const bool sopra = testa.Bitmap.Posizione == PostoBitmap::Sopra;
    const double posto = sopra ? Tela.Dimensioni().width() : traMargini;
    if (larghezza > posto)
        throw Errore(TraduciFormato("Il logo largo %s mm non entra nei %s mm della pagina", Format("%.1f", larghezza),
                                    Format("%.1f", posto)));
    if (sopra)
        return;
    double richiesta = 0;
    for (const QString& riga : testa.Testo.split('\n'))
        richiesta = std::max(richiesta, Tela.Misura(riga.trimmed(), testa.Carattere.Fonte).Larghezza);
    const double resta = traMargini - larghezza - 2 * RientroTesto;
    if (richiesta > 0 && richiesta > resta)
        throw Errore(TraduciFormato("Accanto al logo largo %s mm restano %s mm per l'intestazione, la cui riga più "
                                    "lunga ne chiede %s: ridurre il logo o le righe",
                                    Format("%.1f", larghezza), Format("%.1f", std::max(0.0, resta)),
                                    Format("%.1f", richiesta)));
}

double FoglioReport::DisegnaIntestazione()
{
    const IntestazioneReport& testa = m_dati.Intestazione;
    const double rientro = testa.Cornice == LineaReport::Nessuna ? 0 : RientroCornice;
    const double sottoBitmap = m_dati.Margini.Superiore + (m_bitmap.isNull() ? 0 : testa.Bitmap.Altezza);
    const QRectF area = DisegnaBitmap(rientro);
    double y = area.top();
    for (const QString& riga : testa.Testo.isEmpty() ? QStringList() : testa.Testo.split('\n')) {
        y += AltezzaRiga(testa.Carattere.Fonte);
        Scrivi(riga.trimmed(), testa.Carattere, testa.Allineamento, area.left() + RientroTesto,
               area.right() - RientroTesto, y);
    }
    if (testa.DataOra.Abilita) {
        FonteReport carattere = testa.Carattere;
        carattere.Fonte.Punti = testa.DataOra.Dimensione;
        y = std::max(sottoBitmap, y) + rientro;
        const bool centrata = testa.DataOra.Posizione == AllineamentoReport::Centro;
        Scrivi(FormattaDataOraReport(testa.DataOra.Formato.trimmed(), m_momento), carattere, testa.DataOra.Posizione,
               centrata ? 0 : Sinistra + rientro, centrata ? Tela.Dimensioni().width() : Destra - rientro, y);
    }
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
    const QRectF ombra = cornice.translated(1, 1);
    const QPolygonF squadra({{Destra, ombra.top()},
                             ombra.topRight(),
                             ombra.bottomRight(),
                             ombra.bottomLeft(),
                             {ombra.left(), fondo},
                             cornice.bottomRight()});
    Tela.Riempi({&squadra, 1}, {.Tinta = Nero});
}

double FoglioReport::DisegnaPieDiPagina()
{
    const PieDiPaginaReport& pie = m_dati.PieDiPagina;
    const double salita = AltezzaRiga(pie.Carattere.Fonte) - Discesa(pie.Carattere.Fonte);
    double y = Tela.Dimensioni().height() - m_dati.Margini.Inferiore;
    const auto scrivi = [&](const QString& testo, AllineamentoReport posto) {
        const bool centrato = posto == AllineamentoReport::Centro;
        Scrivi(testo.trimmed(), pie.Carattere, posto, centrato ? 0 : Sinistra,
               centrato ? Tela.Dimensioni().width() : Destra, y);
    };
    if (pie.Numero.Abilita) {
        const int numero = pie.Numero.Inizio + Tela.PaginaCorrente() - 1;
        scrivi(QString(pie.Numero.Formato).replace("%p", QString::number(numero)), pie.Numero.Posizione);
    }
    if (pie.Numero.Posizione == pie.Allineamento)
        y -= salita;
    scrivi(pie.Testo, pie.Allineamento);

    const double cima = y - salita;
    if (pie.Separatore == LineaReport::Nessuna)
        return cima - DistaccoCorpo;
    Filetto(cima - 1);
    if (pie.Separatore == LineaReport::Doppia)
        Filetto(cima - 2);
    return cima - 2 - DistaccoCorpo;
}

} // namespace korvine
