#include "farm/jobs/NomiArchiviabili.h"

#include "platform/Codifica.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

bool Distingue(QChar carattere)
{
    return carattere.isDigit() || carattere == u'_' || carattere == u'-' || carattere == u'.' || carattere == u' ';
}

} // namespace

QString InWindows1252(const QString& testo)
{
    if (RappresentabileInAnsi(testo))
        return testo;
    QString adattato;
    for (qsizetype i = 0; i < testo.size();) {
        const qsizetype lunghezza = testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QString carattere = testo.mid(i, lunghezza);
        i += lunghezza;
        if (RappresentabileInAnsi(carattere)) {
            adattato += carattere;
            continue;
        }
        const QString scomposto = carattere.normalized(QString::NormalizationForm_D);
        const bool lettera =
            !scomposto.isEmpty() && scomposto.front().isLetter() && RappresentabileInAnsi(scomposto.first(1)) &&
            std::ranges::all_of(QStringView(scomposto).sliced(1), [](QChar segno) { return segno.isMark(); });
        adattato += lettera ? scomposto.first(1) : QString(u'_');
    }
    return adattato;
}

std::optional<QString> NomeCheEntra(const QString& nome, int larghezza,
                                    const std::function<bool(const QString&)>& inUso)
{
    if (nome.size() <= larghezza && !inUso(nome))
        return nome;
    qsizetype inizioCoda = nome.size();
    while (inizioCoda > 0 && Distingue(nome[inizioCoda - 1]))
        --inizioCoda;
    const QString coda = nome.mid(std::max(inizioCoda, nome.size() - larghezza + 1));
    for (int numero = 1; numero < 1000; ++numero) {
        const QString segno = numero == 1 ? QString() : '~' + QString::number(numero);
        const qsizetype testa = std::min(nome.size() - coda.size(), larghezza - coda.size() - segno.size());
        if (testa < 0)
            return std::nullopt;
        if (QString candidato = nome.left(testa) + segno + coda; !candidato.isEmpty() && !inUso(candidato))
            return candidato;
    }
    return std::nullopt;
}

void NomiCambiati::Conta(const QString& prima, const QString& dopo)
{
    if (prima == dopo)
        return;
    if (m_numero++ == 0) {
        m_prima = prima;
        m_dopo = dopo;
    }
}

QString NomiCambiati::Resoconto() const
{
    if (m_numero == 0)
        return {};
    return TraduciFormato("%d nomi o testi sono stati cambiati perché il lavoro li possa tenere: le lettere che "
                          "l'archivio non ha hanno perso i segni o sono diventate _, i nomi troppo lunghi hanno perso "
                          "lettere prima del numero finale (per esempio %s è diventato %s)",
                          m_numero, m_prima, m_dopo);
}

} // namespace korvine
