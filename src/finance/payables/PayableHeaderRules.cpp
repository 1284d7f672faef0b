#include "finance/payables/PayableHeaderRules.h"

#include "common/Formatting.h"

namespace kv::finance::payables::PayableHeaderRules {

namespace {

int parteOuUm(const QString& texto, int inicio)
{
    bool ok = false;
    const int n = texto.mid(inicio, 3).trimmed().toInt(&ok);
    return ok ? n : 1;
}

}  // namespace

Parcela lerParcela(const QString& texto)
{
    return {parteOuUm(texto, 0), parteOuUm(texto, 4)};
}

QString mostrarParcela(int parcela, int total)
{
    return StrZero(parcela, 3) + QLatin1Char('/') + StrZero(total, 3);
}

std::optional<qint64> numero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString completarCodigoBarras(const QString& linha)
{
    if (linha.trimmed().isEmpty() || linha.size() >= tamanhoCodigoBarras)
        return linha;
    return linha.leftJustified(tamanhoCodigoBarras, QLatin1Char('0'));
}

QString completarDocumento(const QString& documento)
{
    const std::optional<qint64> n = numero(documento);
    if (!n)
        return documento;
    return StrZero(*n, 6);
}

ReacaoTipo reacaoAoTipo(const QString& tipoPagamento)
{
    ReacaoTipo r;
    const QString k = tipoPagamento.trimmed();
    if (k == QLatin1String("2") || k == QLatin1String("3")) {
        r.contaCedenteHabilitada = true;
        return r;
    }
    if (k == QLatin1String("1")) {
        r.limparContaCedente = true;
        return r;
    }
    r.apagarContaCedente = true;
    const std::optional<qint64> n = numero(k);
    if (n && (*n == 4 || *n == 5 || *n == 6 || *n == 9))
        r.dialogoTributos = int(*n);
    return r;
}

QString legendaContaCedente(const ContaFornecedor& c)
{
    const QString documento = c.documento.trimmed().size() > 11 ? QStringLiteral("CNPJ: ") + c.documento
                                                                 : QStringLiteral("CPF: ") + c.documento;
    return c.banco + QStringLiteral(" - Ag: ") + c.agencia + QLatin1Char('-') + c.agenciaDigito +
           QStringLiteral(" Cta: ") + c.conta + QLatin1Char('-') + c.contaDigito + QLatin1Char('\n') + c.nome +
           QLatin1Char('\n') + documento;
}

bool temData(const QString& texto)
{
    const QString t = texto.trimmed();
    return !t.isEmpty() && t != QLatin1String("/  /") && t != QLatin1String("/ /") && t != QLatin1String("//");
}

Decimal valorBaixadoAoSair(const QString& dataDigitada, const Decimal& valorBaixado, const Decimal& valorTitulo)
{
    if (temData(dataDigitada) && valorBaixado.isZero())
        return valorTitulo;
    return valorBaixado;
}

bool baixadoPorUtilizacao(const EstadoTitulo& t)
{
    return t.baixado && t.utilizacao && t.registroPaiSaldo > 0;
}

QString recusaEditar(const EstadoTitulo& t, bool alteraTituloBaixado)
{
    if (baixadoPorUtilizacao(t))
        return QString::fromUtf8(
            "Esse título foi baixado através de Utilização de Saldo.\rEle não pode ser alterado só Excluído !");
    if (!alteraTituloBaixado && t.baixado)
        return QString::fromUtf8("Título já baixado, não é possível alterar.");
    return {};
}

QString recusaBaixar(const EstadoTitulo& t)
{
    if (baixadoPorUtilizacao(t))
        return QString::fromUtf8(
            "Esse título foi baixado através de Utilização de Saldo.\rEle não pode ser baixado só Excluído !");
    return {};
}

int modoBaixa(const EstadoTitulo& t)
{
    return t.baixado ? 3 : 1;
}

PaineisTributos paineisTributos(int k)
{
    PaineisTributos p;
    p.legendaCodigo = k == 5 ? QString::fromUtf8("Código do Pagamento") : QString::fromUtf8("Código da Receita");
    p.codigo = k == 4 || k == 5 || k == 6 || k == 9;
    p.competencia = k == 5 || k == 9;
    p.referencia = k == 4 || k == 9;
    p.apuracao = k == 4 || k == 6;
    p.dividaAtiva = k == 9;
    p.notificacao = k == 9;
    return p;
}

bool aceitaNaCompetencia(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(0x08);
}

}  // namespace kv::finance::payables::PayableHeaderRules
