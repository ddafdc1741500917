/*
 * Looks up the font of the current text style once, then shows its codes from 32 to 255 in a
 * dialog, forty to a page. Cells and labels store no code: each adds its own index to the first
 * code of the page, so turning a page changes one number and repaints. A glyph is drawn either
 * stroke by stroke from the font's pen moves or as text in a QFont.
 */
#include "shell/FinSetCaratteri.h"

#include "cad/core/Database.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Codifica.h"
#include "platform/Percorsi.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace korvine {

namespace {

constexpr int PrimoCodice = 32;
constexpr int UltimoStampabile = 126;
constexpr int UltimoCodice = 255;
constexpr int Colonne = 8;
// Five rows of eight. Pages start at 32, 72, 112, 152, 192 and 232, so the last has codes for 24
// cells and leaves 16 blank.
constexpr int CellePerPagina = 40;
constexpr int LatoCella = 70;

/// One of the two, or neither when the style's font is not loaded.
struct FonteMostrata {
    QString Nome;
    // Points at the database's own entry and owns nothing, so that entry has to stay in place
    // while the cells can still paint.
    const InfoFonte* Tratti = nullptr;
    std::optional<QFont> TrueType;
};

FonteMostrata FonteCorrente()
{
    // The sign of the number picks the list, and both count from one: 3 is ListaFonti[2], -3 is
    // ListaNomiFonti[2]. Zero, or a number past the end of its list, gives an empty result and the
    // cells stay black.
    const int fonte = Database.ListaStiliTesto[Database.StileTestoCorrente].Fonte;
    if (fonte >= 1 && fonte <= Database.ListaFonti.Conta()) {
        const InfoFonte& tratti = Database.ListaFonti[fonte - 1];
        return {.Nome = NomeDelFile(tratti.Nome), .Tratti = &tratti};
    }
    if (fonte <= -1 && -fonte <= std::ssize(Database.ListaNomiFonti)) {
        const QString& nome = Database.ListaNomiFonti[-1 - fonte].Nome;
        return {.Nome = nome, .TrueType = FonteDaNome(nome)};
    }
    return {};
}

QString EtichettaCodice(int codice)
{
    // The last page runs past 255 and its spare cells get no label. Below that, 65 gives "A" and
    // 200 gives "Alt+0200".
    if (codice > UltimoCodice)
        return {};
    return codice <= UltimoStampabile ? QString(QChar(codice)) : "Alt+0" + QString::number(codice);
}

void DisegnaCarattere(QPainter& pittore, const FonteMostrata& fonte, int codice)
{
    if (fonte.Tratti) {
        // Makes the font's height 40 pixels; Y is negated below because it grows downwards on a
        // widget. With a height of 20 units the scale is 2, and a stroke of (3, 5) from the start
        // at (15, 52) ends at (21, 42).
        const double scala = 40.0 / fonte.Tratti->UnitaAltezza;
        QPointF penna(15, 52);
        for (const InfoTrattoGlifo& tratto : fonte.Tratti->Caratteri[codice]) {
            const QPointF arrivo = penna + QPointF(tratto.Spostamento.X, -tratto.Spostamento.Y) * scala;
            if (tratto.Penna)
                pittore.drawLine(penna, arrivo);
            // Advances with the pen up as well, since each stroke is relative to the end of the
            // one before.
            penna = arrivo;
        }
    } else if (std::optional<QFont> carattere = fonte.TrueType) {
        carattere->setPixelSize(54);
        pittore.setFont(*carattere);
        pittore.drawText(QRect(0, 0, LatoCella, LatoCella), Qt::AlignCenter, CarattereAnsi(codice));
    }
}

class Cella : public QWidget {
public:
    Cella(const FonteMostrata& fonte, std::function<int()> codice) : m_fonte(fonte), m_codice(std::move(codice))
    {
        setFixedSize(LatoCella, LatoCella);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.fillRect(rect(), Qt::black);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
        // Also keeps DisegnaCarattere from indexing the strokes with a code above 255.
        if (m_codice() <= UltimoCodice)
            DisegnaCarattere(pittore, m_fonte, m_codice());
    }

private:
    // Only a reference: MostraSetCaratteri keeps the font alive until the dialog is gone.
    const FonteMostrata& m_fonte;
    std::function<int()> m_codice;
};

class TFinSetCaratteri : public Dialogo {
public:
    explicit TFinSetCaratteri(const FonteMostrata& fonte)
        : Dialogo("FinSetCaratteri", Format(TraduciDizionario("Set Caratteri: %s"), fonte.Nome))
    {
        SenzaPulsanteChiusura();
        Componi({Controllo("Caratteri", {}, CreaCelle(fonte))},
                {Pulsante(
                     "PrecedenteButton", "Prec.", [this] { Sfoglia(-CellePerPagina); }, "Precedente")
                     .AttivoSe([this] { return m_primo > PrimoCodice; }),
                 Pulsante(
                     "SuccessivoButton", "Succ.", [this] { Sfoglia(CellePerPagina); }, "Successivo")
                     .AttivoSe([this] { return m_primo + CellePerPagina <= UltimoCodice; }),
                 PulsanteAnnulla("ChiudiButton", "Chiudi")});
    }

private:
    QWidget* CreaCelle(const FonteMostrata& fonte)
    {
        auto* celle = new QWidget;
        auto* griglia = new QGridLayout(celle);
        griglia->setContentsMargins({});
        griglia->setSpacing(4);
        for (int i = 0; i < CellePerPagina; ++i) {
            const auto codice = [this, i] { return m_primo + i; };
            QLabel* etichetta = nullptr;
            Calcolato("Label" + QString::number(i + 1), {}, [=] { return EtichettaCodice(codice()); }).In(etichetta);
            etichetta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            etichetta->setFixedSize(LatoCella, fontMetrics().height() + 4);
            auto* cella = new Cella(fonte, codice);
            cella->setObjectName("Car" + QString::number(i + 1));
            // Each row of cells takes two grid rows, glyph above label: index 9 lands in row 2,
            // column 1, with its label in row 3.
            griglia->addWidget(cella, i / Colonne * 2, i % Colonne);
            griglia->addWidget(etichetta, i / Colonne * 2 + 1, i % Colonne);
        }
        return celle;
    }

    void Sfoglia(int codici)
    {
        m_primo += codici;
        update();
    }

    int m_primo = PrimoCodice;
};

} // namespace

void MostraSetCaratteri()
{
    const FonteMostrata fonte = FonteCorrente();
    TFinSetCaratteri(fonte).Esegui();
}

} // namespace korvine
