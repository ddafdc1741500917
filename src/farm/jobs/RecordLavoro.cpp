#include "farm/jobs/RecordLavoro.h"

#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <algorithm>

namespace korvine {

namespace {

int NumeroDopo(QStringView prefisso, const QString& campo)
{
    const QStringView nome = VistaSenzaSpazi(campo);
    return nome.startsWith(prefisso, Qt::CaseInsensitive) ? std::max(nome.sliced(prefisso.size()).toInt(), 0) : 0;
}

AltraQuota& VoceDi(std::vector<AltraQuota>& quote, int numero)
{
    const auto voce = std::ranges::find(quote, numero, &AltraQuota::Numero);
    return voce != quote.end() ? *voce : quote.emplace_back(AltraQuota{.Numero = numero});
}

} // namespace

std::optional<double> LeggiQuota(QStringView testo)
{
    return VistaSenzaSpazi(testo).isEmpty() ? QuotaMancante : LeggiReale(testo);
}

QString NomeCampoQuota(int numero)
{
    return "QUOTA" + QString::number(numero);
}

QString NomeCampoNota(int numero)
{
    return "NOTA" + QString::number(numero);
}

int NumeroCampoQuota(const QString& campo)
{
    return NumeroDopo(u"QUOTA", campo);
}

int NumeroCampoNota(const QString& campo)
{
    return NumeroDopo(u"NOTA", campo);
}

GruppoPunto GruppoDaCodice(const QString& codice)
{
    return codice == u"+" || codice == u"*" || codice == u"-" ? GruppoPunto(codice[0].toLatin1())
                                                              : GruppoPunto::Rilevato;
}

double PuntoLavoro::Quota(int numero) const
{
    if (numero == 1)
        return Posizione.Z;
    const auto voce = std::ranges::find(AltreQuote, numero, &AltraQuota::Numero);
    return voce != AltreQuote.end() ? voce->Quota : QuotaMancante;
}

QString PuntoLavoro::NotaDi(int numero) const
{
    if (numero == 1)
        return Nota;
    const auto voce = std::ranges::find(AltreQuote, numero, &AltraQuota::Numero);
    return voce != AltreQuote.end() ? voce->Nota : QString();
}

void PuntoLavoro::ImpostaQuota(int numero, double quota)
{
    (numero == 1 ? Posizione.Z : VoceDi(AltreQuote, numero).Quota) = quota;
}

void PuntoLavoro::ImpostaNota(int numero, const QString& nota)
{
    (numero == 1 ? Nota : VoceDi(AltreQuote, numero).Nota) = nota;
}

} // namespace korvine
