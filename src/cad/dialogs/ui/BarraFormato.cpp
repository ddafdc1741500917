#include "cad/dialogs/ui/BarraFormato.h"

#include "cad/widgets/FinFonte.h"
#include "cad/widgets/Tema.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextList>

namespace korvine {

BarraFormato::BarraFormato(QTextEdit& testo) : m_testo(testo)
{
    AggiungiFonte();
    addSeparator();
    AggiungiStili();
    addSeparator();
    AggiungiParagrafi();
    connect(&testo, &QTextEdit::cursorPositionChanged, this, &BarraFormato::Segui);
    connect(&testo, &QTextEdit::textChanged, this, &BarraFormato::Segui);
    Segui();
}

void BarraFormato::AggiungiFonte()
{
    m_famiglia = new QComboBox;
    m_famiglia->setObjectName("FontName");
    m_famiglia->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_famiglia->setMinimumContentsLength(16);
    m_famiglia->addItems(QFontDatabase::families());
    connect(m_famiglia, &QComboBox::currentTextChanged, this, [this](const QString& nome) {
        Applica([&](QTextCharFormat& formato) { formato.setFontFamilies({nome}); });
    });
    addWidget(m_famiglia);

    m_punti = new QSpinBox;
    m_punti->setObjectName("FontSize");
    m_punti->setRange(1, 999);
    m_punti->setKeyboardTracking(false);
    connect(m_punti, &QSpinBox::valueChanged, this,
            [this](int punti) { Applica([&](QTextCharFormat& formato) { formato.setFontPointSize(punti); }); });
    addWidget(m_punti);
}

void BarraFormato::AggiungiStili()
{
    Interruttore(
        "Grassetto", "Grassetto", [this] { return FonteCorrente().bold(); },
        [this](bool si) { Applica([&](QTextCharFormat& f) { f.setFontWeight(si ? QFont::Bold : QFont::Normal); }); });
    Interruttore(
        "Corsivo", "Corsivo", [this] { return FonteCorrente().italic(); },
        [this](bool si) { Applica([&](QTextCharFormat& f) { f.setFontItalic(si); }); });
    Interruttore(
        "Sottolineato", "Sottolineato", [this] { return FonteCorrente().underline(); },
        [this](bool si) { Applica([&](QTextCharFormat& f) { f.setFontUnderline(si); }); });
}

void BarraFormato::AggiungiParagrafi()
{
    const auto allineamento = [this](const QString& icona, const Didascalia& suggerimento, Qt::AlignmentFlag lato) {
        Interruttore(
            icona, suggerimento, [=, this] { return m_testo.alignment().testFlag(lato); },
            [=, this](bool) { m_testo.setAlignment(lato); });
    };
    allineamento("AllineaSinistra", TraduciDizionario("A Sinistra"), Qt::AlignLeft);
    allineamento("AllineaCentro", TraduciDizionario("Centrato"), Qt::AlignHCenter);
    allineamento("AllineaDestra", TraduciDizionario("A Destra"), Qt::AlignRight);
    addSeparator();
    Interruttore(
        "ElencoPuntato", "Elenco puntato", [this] { return m_testo.textCursor().currentList() != nullptr; },
        [this](bool puntato) { ImpostaElenco(puntato); });
}

void BarraFormato::Interruttore(const QString& icona, const Didascalia& suggerimento, std::function<bool()> acceso,
                                std::function<void(bool)> imposta)
{
    QAction* azione = addAction(Icona(icona), suggerimento);
    azione->setCheckable(true);
    widgetForAction(azione)->setObjectName(icona);
    connect(azione, &QAction::triggered, this, [this, imposta](bool spuntato) {
        imposta(spuntato);
        Segui();
    });
    m_interruttori.emplace_back(azione, std::move(acceso));
}

QFont BarraFormato::FonteCorrente() const
{
    return m_testo.currentCharFormat().font().resolve(m_testo.document()->defaultFont());
}

void BarraFormato::Segui()
{
    const QSignalBlocker senzaFamiglia(m_famiglia), senzaPunti(m_punti);
    const QFont fonte = FonteCorrente();
    if (m_famiglia->findText(fonte.family()) < 0) // one that the system substitutes
        m_famiglia->insertItem(0, fonte.family());
    m_famiglia->setCurrentText(fonte.family());
    m_punti->setValue(fonte.pointSize());
    for (const auto& [azione, acceso] : m_interruttori)
        azione->setChecked(acceso());
}

void BarraFormato::Applica(const std::function<void(QTextCharFormat&)>& modifica)
{
    QTextCharFormat formato;
    modifica(formato);
    if (QTextDocument& documento = *m_testo.document(); !m_testo.textCursor().hasSelection()) {
        documento.setDefaultFont(formato.font().resolve(documento.defaultFont()));
        documento.setModified();
    }
    m_testo.mergeCurrentCharFormat(formato);
    m_testo.setFocus();
    Segui();
}

void BarraFormato::ImpostaFonte()
{
    const auto scelta = ScegliFonteColorata({FonteCorrente(), DaQRgb(m_testo.textColor().rgb())});
    if (!scelta)
        return;
    Applica([&](QTextCharFormat& formato) {
        formato.setFont(scelta->Fonte, QTextCharFormat::FontPropertiesSpecifiedOnly);
        formato.setForeground(QColor(AQRgb(scelta->Tinta)));
    });
}

void BarraFormato::ImpostaElenco(bool puntato)
{
    QTextCursor cursore = m_testo.textCursor();
    if (puntato) {
        cursore.createList(QTextListFormat::ListDisc);
        return;
    }
    cursore.beginEditBlock();
    QTextBlock paragrafo = m_testo.document()->findBlock(cursore.selectionStart());
    for (; paragrafo.isValid() && paragrafo.position() <= cursore.selectionEnd(); paragrafo = paragrafo.next())
        if (QTextList* elenco = paragrafo.textList())
            elenco->remove(paragrafo);
    QTextBlockFormat senzaRientro;
    senzaRientro.setIndent(0);
    cursore.mergeBlockFormat(senzaRientro);
    cursore.endEditBlock();
}

} // namespace korvine
