/*
 * Draws the members of a block definition, scaled to the widget and centred. `Mostra` only stores
 * the name and the zoom and asks for a repaint; painting and the caption each look the block up
 * again by name, so they follow the definitions as they stand at that moment.
 */
#include "cad/drawingfiles/blocks/ui/AnteprimaBlocco.h"

#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/PittoreTela.h"
#include "platform/TelaImmagine.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

std::span<const InfoEntita> MembriDi(const QString& nome)
{
    const int definizione = CercaBlocco(nome);
    return definizione < 0 ? std::span<const InfoEntita>() : MembriBlocco(definizione);
}

// A block without members gets a box of zero size at the origin, so that the caption and the scale
// have finite numbers to work with.
Rettangolo Ingombro(std::span<const InfoEntita> membri)
{
    Rettangolo ingombro;
    for (const Entita membro : EntitaDi(membri))
        ingombro.Includi(EstensioneEntita(membro).Pianta);
    return ingombro.Vuoto() ? Rettangolo{{0, 0}, {0, 0}} : ingombro;
}

} // namespace

AnteprimaBlocco::AnteprimaBlocco()
{
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AnteprimaBlocco::Mostra(const QString& nome, double zoom)
{
    m_nome = nome;
    m_zoom = zoom;
    update();
}

QString AnteprimaBlocco::Misure() const
{
    if (CercaBlocco(m_nome) < 0)
        return {};
    const auto membri = MembriDi(m_nome);
    const auto [min, max] = Ingombro(membri);
    const auto numero = [](double valore) { return Format("%.2f", valore); };
    // An entity may take several records; counting the heads counts it once.
    return Format(TraduciPerModulo("Entita: %s - Min(E,N): (%s,%s) - Max(E,N):(%s,%s)"),
                  std::ranges::count_if(membri, &InfoEntita::Testa), numero(min.X), numero(min.Y), numero(max.X),
                  numero(max.Y));
}

void AnteprimaBlocco::paintEvent(QPaintEvent*)
{
    constexpr double Margine = 1.03, ZoomMinimo = 0.02, ScalaMinima = 1e-6;
    const auto membri = MembriDi(m_nome);
    const Rettangolo ingombro = Ingombro(membri);
    // Drawing units per pixel; the larger ratio makes both sides fit. A block of 640 by 240 in a
    // widget of 320 by 240 gives 2 and 1, hence 2. `ScalaMinima` keeps the scale above zero when
    // the box is a single point.
    const double piena = std::max({ingombro.Larghezza() / width(), ingombro.Altezza() / height(), ScalaMinima});
    // The slider can give a zoom of 0, which would make the scale zero.
    const double scala = piena * std::max(m_zoom, ZoomMinimo) * Margine;

    TelaImmagine tela(size(), devicePixelRatioF());
    tela.Cancella(Impostazioni.ColoreSfondo);
    PittoreTela pittore(tela, {scala, ingombro.Centro() - Punto2D{width() * scala, height() * scala} / 2});
    pittore.Schermo = false;
    for (const Entita membro : EntitaDi(membri))
        DisegnaEntita(pittore, membro);
    QPainter(this).drawImage(0, 0, tela.Immagine());
}

} // namespace korvine
