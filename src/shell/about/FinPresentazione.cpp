#include "shell/about/FinPresentazione.h"

#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/widgets/Dialogo.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "shell/Avvio.h"
#include "shell/about/InfoSistema.h"
#include "shell/about/Prodotto.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>

namespace korvine {

namespace {

constexpr QSize DimensioniFigura(520, 270);
constexpr int MillisecondiBattito = 25;
constexpr int BattitiInMostra = 5000 / MillisecondiBattito;
constexpr int Opaco = 255;
constexpr int PassoOpacita = 15;

enum class Scopo { Presentazione, Informazioni };

/// Lends the application the title's font, when the types folder has it.
class FonteDelTitolo {
public:
    FonteDelTitolo()
    {
        if (const QString file = Programma.CartellaTipi + "Sansation.ttf"; EsisteFile(file))
            if (const Risultato<QByteArray> fonte = LeggiFile(file))
                m_id = QFontDatabase::addApplicationFontFromData(*fonte);
    }
    FonteDelTitolo(const FonteDelTitolo&) = delete;
    ~FonteDelTitolo() { QFontDatabase::removeApplicationFont(m_id); }

private:
    int m_id = -1;
};

QByteArray FileOVuoto(const QString& file)
{
    const Risultato<QByteArray> byte = LeggiFile(file);
    return byte ? *byte : QByteArray();
}

QLabel* CreaScritta(const QString& nome, const QString& testo, int pixel, const QString& famiglia = "Raleway")
{
    auto* scritta = new QLabel(testo);
    scritta->setObjectName(nome);
    scritta->setTextFormat(Qt::PlainText);
    QFont fonte = scritta->font();
    if (QFontDatabase::hasFamily(famiglia))
        fonte.setFamily(famiglia);
    fonte.setPixelSize(pixel);
    scritta->setFont(fonte);
    scritta->setStyleSheet("color: white");
    return scritta;
}

QLayout* CreaTitolo()
{
    auto* fila = new QHBoxLayout;
    fila->addWidget(CreaScritta("LbNomeProg", NomeProdotto, 40, "Sansation"), 0, Qt::AlignBottom);
    fila->addWidget(CreaScritta("LBVersProg", Format(" %.1f (%s)", VersioneEseguibile, NumeroBuild), 38, "Sansation"),
                    0, Qt::AlignBottom);
    fila->addStretch();
    return fila;
}

QLabel* CreaNoteLegali()
{
    const QString testo =
        TraduciPerModulo("Questo programma è protetto dalle leggi sul diritto d'autore.") + '\n' +
        Format(TraduciPerModulo("%s e gli altri marchi citati appartengono ai loro titolari."), "Korvine");
    QLabel* note = CreaScritta("LbNote", testo, 12);
    note->setWordWrap(true);
    note->setStyleSheet("color: #d5dde6");
    return note;
}

class TFinPresent2 : public QDialog {
public:
    explicit TFinPresent2(Scopo scopo) : m_figura(FileOVuoto(Programma.CartellaProgramma + "Icons/Presentazione.svg"))
    {
        setObjectName("FinPresent2");
        setWindowTitle("Korvine");
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setWindowFlag(Qt::WindowStaysOnTopHint, scopo == Scopo::Presentazione);
        setFixedSize(DimensioniFigura);
        setWindowOpacity(0);

        auto* colonna = new QVBoxLayout(this);
        colonna->setContentsMargins(20, 16, 20, 14);
        colonna->addLayout(CreaTitolo());
        colonna->addWidget(CreaNoteLegali());
        colonna->addStretch();
        if (scopo == Scopo::Presentazione)
            colonna->addWidget(m_azione = CreaScritta("LbAction", TraduciPerModulo("Caricamento...."), 15));
        else
            colonna->addLayout(CreaPulsanti());
        colonna->addSpacing(10);
        colonna->addWidget(CreaScritta(
            "LbDitta", IndirizzoWeb() + "\n© Vexil - " + TraduciPerModulo("Tutti i diritti riservati"), 15));

        m_orologio.callOnTimeout([this] { Battito(); });
        m_orologio.start(MillisecondiBattito);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.fillRect(rect(), QColor(0x12, 0x3a, 0x66)); // the white texts need it, should the picture be missing
        m_figura.render(&pittore, rect());
    }

    void mousePressEvent(QMouseEvent*) override { m_inChiusura = true; }

private:
    QLayout* CreaPulsanti()
    {
        auto* fila = new QHBoxLayout;
        AggiungiPulsante(*fila, "BbSysInfo", "System info", MostraInfoSistema);
        AggiungiPulsante(*fila, "BbLicense", "Licenza d'uso", MostraContrattoLicenza);
        AggiungiPulsante(*fila, "BbWeb", "Visita sito web", ApriSitoWeb);
        fila->addStretch();
        return fila;
    }

    void AggiungiPulsante(QLayout& fila, const QString& nome, const Didascalia& didascalia, void (*azione)())
    {
        auto* pulsante = new QPushButton(didascalia);
        pulsante->setObjectName(nome);
        pulsante->setAutoDefault(false);
        connect(pulsante, &QPushButton::clicked, this, azione);
        fila.addWidget(pulsante);
    }

    void Battito()
    {
        if (m_azione) {
            const int fase = m_battiti % 80;
            if (fase % 5 == 0)
                m_azione->setStyleSheet("color: " + QColor(160 - 2 * fase, 160 - 2 * fase, 255 - 3 * fase).name());
            m_inChiusura |= ++m_battiti > Opaco / PassoOpacita + BattitiInMostra;
        }
        const int opacita = std::clamp(m_opacita + (m_inChiusura ? -PassoOpacita : PassoOpacita), 0, Opaco);
        if (std::exchange(m_opacita, opacita) != opacita)
            setWindowOpacity(double(opacita) / Opaco);
        if (opacita == 0)
            accept();
    }

    FonteDelTitolo m_fonte;
    QSvgRenderer m_figura;
    QTimer m_orologio;
    QLabel* m_azione = nullptr; ///< Only the splash has it.
    int m_battiti = 0;
    int m_opacita = 0;
    bool m_inChiusura = false;
};

void Mostra(Scopo scopo)
{
    TFinPresent2 finestra(scopo);
    EseguiModale(finestra);
}

} // namespace

void MostraPresentazione()
{
    Mostra(Scopo::Presentazione);
}

void MostraInformazioniProgramma()
{
    Mostra(Scopo::Informazioni);
}

void ScriviImpostazioniPresentazione()
{
    const char lettera = LinguaCorrente() == 2 ? 'E' : 'I';
    FileIni ini = IniCAD();
    // A program folder that cannot be written must not keep the program from starting.
    static_cast<void>(ini.Raggruppa([&] {
        ini.ScriviTesto("VARIE", "NomeProgramma", "Korvine");
        ini.ScriviIntero("VARIE", "PosizioneX", 50);
        ini.ScriviIntero("VARIE", "PosizioneY", 70);
        ini.ScriviIntero("VARIE", "DimText", 100);
        for (const char* chiave : {"NomeProgramma2", "PosizioneX2", "PosizioneY2"})
            ini.ScriviTesto("VARIE", chiave, {});
        ini.ScriviTesto("VARIE", "ImmagineApertura", Programma.CartellaSupport + "Imm_" + lettera + ".bmp");
    }));
}

} // namespace korvine
