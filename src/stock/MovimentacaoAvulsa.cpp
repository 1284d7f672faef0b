#include "stock/MovimentacaoAvulsa.h"

#include "common/Formatting.h"
#include "common/ImportTextRoutines.h"
#include "common/StockLock.h"
#include "db/UnitOfWork.h"

#include <QDateTime>

#include <stdexcept>

namespace kv::stock {

bool DocumentoAvulso::linhaCompleta(const QString& codigo, const Decimal& qtde, const Decimal& unitario,
                                    const Decimal& adicional)
{
    const Decimal zero;
    return !codigo.trimmed().isEmpty() && ((qtde > zero && unitario > zero) || adicional > zero);
}

bool DocumentoAvulso::incluir(const QString& codigo, const QString& descricao, int produto,
                              const Decimal& qtde, const Decimal& unitario, const Decimal& adicional)
{
    if (!linhaCompleta(codigo, qtde, unitario, adicional))
        return false;
    LinhaAvulsa l;
    l.IT_NUMERO = int(linhas.size()) + 1;
    l.PR_CODIGO = codigo;
    l.DS_REGISTRO = descricao;
    l.PR_REGISTRO = produto;
    l.EM_QTDE = qtde;
    l.EM_UNITARIO = unitario;
    l.EM_CUSTO = unitario;
    l.EM_VLRADICIONAL = adicional;
    l.EM_SUBTOTAL = Arredondar(qtde * unitario, 2, 0);
    total += l.EM_SUBTOTAL;
    linhas.append(l);
    return true;
}

void DocumentoAvulso::excluir(int indice)
{
    if (indice < 0 || indice >= linhas.size())
        return;
    total -= linhas.at(indice).EM_SUBTOTAL;
    linhas.removeAt(indice);
}

QString RecusaTipoMovimento(const QString& letra)
{
    static const QStringList recusados{QStringLiteral("I"), QStringLiteral("A"), QStringLiteral("D"),
                                       QStringLiteral("R")};
    if (!recusados.contains(letra))
        return {};
    return QStringLiteral("Tipo de movimentação '") + DescricaoTipoMovimento(letra) +
           QStringLiteral("' inválida!");
}

QString RecusaTipoDestino(int tipo, int destino, const QString& letraDestino)
{
    if (destino == tipo || letraDestino != QLatin1String("E"))
        return QStringLiteral("Tipo de Movimentação Inválida! Essa Movimentação Deve ser uma Entrada.");
    return {};
}

QList<Movimento> MovimentosAvulsos(const DocumentoAvulso& d, int numero)
{
    QList<Movimento> out;
    const Decimal zero;
    for (const LinhaAvulsa& l : d.linhas) {
        Decimal unitario = l.EM_UNITARIO;
        Decimal custo = l.EM_QTDE * unitario;
        // Without an operation a typed unit value is what the goods cost; a
        // line without one keeps the average.
        QString altera = d.ALTERA_CUSTO.trimmed().isEmpty()
                             ? (l.EM_UNITARIO > zero ? QStringLiteral("S") : QStringLiteral("N"))
                             : d.ALTERA_CUSTO;
        if (l.EM_VLRADICIONAL > zero) {
            custo += l.EM_VLRADICIONAL;
            if (l.EM_QTDE > zero)
                unitario = custo.divided(l.EM_QTDE, 4);
            altera = QStringLiteral("S");
        }
        Movimento m;
        m.DV_REGISTRO = d.DV_REGISTRO;
        m.PR_REGISTRO = l.PR_REGISTRO;
        m.EMT_REGISTRO = d.EMT_REGISTRO;
        m.EM_DATA = QDateTime(d.data, QTime(0, 0));
        m.EM_QTDE = l.EM_QTDE;
        m.EM_CUSTO_TOTAL = custo;
        m.US_REGISTRO = d.US_REGISTRO;
        m.EM_UNITARIO = l.EM_UNITARIO;
        m.NF_TIPO = QStringLiteral("A");
        m.NF_NUMERO = numero;
        m.IT_NUMERO = l.IT_NUMERO;
        m.NO_REGISTRO = d.NO_REGISTRO;
        m.CFCODIGO = d.CFCODIGO;
        m.TP_CLI_FOR = d.TP_CLI_FOR;
        m.OP_REGISTRO = d.OP_REGISTRO;
        m.EMT_TIPO = d.EMT_TIPO;
        m.EM_CUSTO = unitario;
        m.ALTERA_CUSTO = altera;
        out.append(m);
        if (d.transferencia()) {
            Movimento destino = m;
            destino.DV_REGISTRO = d.DV_REGISTRO_D;
            destino.EMT_REGISTRO = d.EMT_REGISTRO_D;
            destino.EMT_TIPO = d.EMT_TIPO_D;
            destino.ALTERA_CUSTO = QStringLiteral("N");
            out.append(destino);
        }
    }
    return out;
}

int GravarMovimentacaoAvulsa(const QString& empresa, const DocumentoAvulso& d, db::UnitOfWork& work)
{
    // A transfer without its destination would post only its origin legs.
    if (d.transferencia() && (d.DV_REGISTRO_D == 0 || d.EMT_REGISTRO_D == 0))
        throw std::invalid_argument("transfer without destination");
    db::UnitOfWork unidade(work.connectionName());
    QList<int> produtos;
    for (const LinhaAvulsa& l : d.linhas)
        produtos << l.PR_REGISTRO;
    lockStockOf(produtos);
    const TdmEstoque estoque;
    bool ok = false;
    const int digitado = d.documento.trimmed().toInt(&ok);
    const int numero = ok && !d.documento.trimmed().isEmpty() ? digitado : estoque.NovoDocumento();
    for (Movimento m : MovimentosAvulsos(d, numero)) {
        m.CECODEMP = empresa;
        estoque.IncluirMovimento(m);
    }
    unidade.commit();
    return numero;
}

int GravarMovimentacaoAvulsa(const QString& empresa, const DocumentoAvulso& d)
{
    QList<int> produtos;
    for (const LinhaAvulsa& l : d.linhas)
        produtos << l.PR_REGISTRO;
    const std::unique_ptr<db::UnitOfWork> work = openUnitLockingStock(produtos);
    const int numero = GravarMovimentacaoAvulsa(empresa, d, *work);
    work->commit();
    return numero;
}

}  // namespace kv::stock
