#include "finance/payables/PortfolioRemittance.h"

#include "db/DataSet.h"
#include "db/Statement.h"
#include "finance/receivables/TitleStatements.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace kv::finance::payables {

using bankfiles::TituloRemessa;
using receivables::executarTitulos;
using receivables::primeiroValor;

namespace {

class Linha {
public:
    Linha(const db::DataSet& lista, int row) : lista_(lista), row_(row) {}
    QVariant valor(const char* nome) const
    {
        const int i = lista_.fieldIndex(QString::fromLatin1(nome));
        return i < 0 ? QVariant() : lista_.value(row_, i);
    }
    QString texto(const char* nome) const { return valor(nome).toString().trimmed(); }
    int inteiro(const char* nome) const { return valor(nome).toInt(); }
    QDate data(const char* nome) const { return valor(nome).toDate(); }
    Decimal dinheiro(const char* nome) const
    {
        const QVariant v = valor(nome);
        if (v.isNull() || !v.isValid())
            return Decimal();
        if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>())
            return v.value<Decimal>();
        return Decimal::fromString(v.toString());
    }

private:
    const db::DataSet& lista_;
    int row_;
};

TituloRemessa daLinha(const Linha& l)
{
    TituloRemessa t;
    t.FO_REDUZIDO = l.texto("FO_REDUZIDO");
    t.FO_FANTASIA = l.texto("FO_FANTASIA");
    t.FO_RAZAO = l.texto("FO_RAZAO");
    t.TI_DUPLICATA = l.texto("TI_DUPLICATA");
    t.TI_DTAEMISSAO = l.data("TI_DTAEMISSAO");
    t.TI_DTAVENCIMENTO = l.data("TI_DTAVENCIMENTO");
    t.TI_DTABAIXA = l.data("TI_DTABAIXA");
    t.TP_CODIGO = l.texto("TP_CODIGO");
    t.TI_CHEQUE = l.texto("TI_CHEQUE");
    t.CT_REGISTRO = l.inteiro("CT_REGISTRO");
    t.CT_AGENCIA = l.texto("CT_AGENCIA");
    t.CT_CONTA = l.texto("CT_CONTA");
    t.TI_PORTADOR = l.texto("TI_PORTADOR");
    t.FO_CNPJ = l.texto("FO_CNPJ");
    t.FO_CPF = l.texto("FO_CPF");
    t.CFCODIGO = l.inteiro("CFCODIGO");
    t.TP_REGISTRO = l.inteiro("TP_REGISTRO");
    t.TP_DESCRICAO = l.texto("TP_DESCRICAO");
    t.TI_REGISTRO = l.inteiro("TI_REGISTRO");
    t.TI_BAIXADO = l.texto("TI_BAIXADO");
    t.EM_RAZAO = l.texto("EM_RAZAO");
    t.TI_VLRMULTA = l.dinheiro("TI_VLRMULTA");
    t.TI_VLRTITULO = l.dinheiro("TI_VLRTITULO");
    t.TI_VLRJUROS = l.dinheiro("TI_VLRJUROS");
    t.TI_VLRDESCONTO = l.dinheiro("TI_VLRDESCONTO");
    t.TI_VLRBAIXADO = l.dinheiro("TI_VLRBAIXADO");
    t.DE_REGISTRO = l.inteiro("DE_REGISTRO");
    t.DE_CODIGO = l.inteiro("DE_CODIGO");
    t.DE_DESCRICAO = l.texto("DE_DESCRICAO");
    t.BC_CODIGO = l.inteiro("BC_CODIGO");
    t.TP_PAGAMENTO = l.inteiro("TP_PAGAMENTO");
    t.CECODEMP = l.texto("CECODEMP");
    const int fb = l.inteiro("FB_REGISTRO");
    t.FB_REGISTRO = fb > 0 ? QString::number(fb) : QString();
    t.FB_TIPO = l.texto("FB_TIPO");
    t.Cod_barra = l.texto("TI_CODBARRA");
    t.cod_banco = t.Cod_barra.left(3);
    t.Observacao1 = l.texto("TI_OBSERVACAO1");
    t.Observacao2 = l.texto("TI_OBSERVACAO2");
    t.Observacao3 = l.texto("TI_OBSERVACAO3");
    t.Observacao4 = l.texto("TI_OBSERVACAO4");
    return t;
}

// The supplier's own bank data and whether it is a utility company.
void doFornecedor(TituloRemessa& t)
{
    QSqlQuery q = executarTitulos(
        QStringLiteral("select f.BC_CODIGO, f.FO_CNPJ, f.FO_AGENCIA, f.FO_AGENCIADIG, f.FO_CONTA, f.FO_CONTADIG, "
                       "f.FO_ENDERECO, f.FO_NUMERO, f.FO_CEP, f.FO_TIPO, f.FO_COMPLEMENTO, f.AT_CODIGO, "
                       "a.AT_CONCESSIONARIA from FORNECEDORES f left join ATIVIDADE a on a.AT_CODIGO = f.AT_CODIGO "
                       "where f.CFCODIGO = :C"),
        {{QStringLiteral("C"), t.CFCODIGO}});
    t.AT_CONCESSIONARIA = QStringLiteral("N");
    if (!db::nextRow(q))
        return;
    auto s = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString().trimmed(); };
    t.BC_CODIGO_FORNECEDOR = q.value(0).toInt();
    t.FO_CNPJ = s(1);
    t.FO_AGENCIA = s(2);
    t.FO_AGENCIADIG = s(3);
    t.FO_CONTA = s(4);
    t.FO_CONTADIG = s(5);
    t.FO_ENDERECO = s(6);
    t.FO_NUMERO = s(7);
    t.FO_CEP = s(8);
    t.FO_TIPOPESSOA = s(9);
    t.FO_COMPL = s(10);
    if (!q.value(11).isNull() && s(12) == QLatin1String("S"))
        t.AT_CONCESSIONARIA = QStringLiteral("S");
}

}  // namespace

bankfiles::RemessaPagarRequest PortfolioRemittance::montar(const db::DataSet& lista, const QSet<int>& selecionadas,
                                                           int contaAtual, const QString& dataInicial,
                                                           const QString& dataFinal,
                                                           const std::function<void(int, int)>& andamento)
{
    bankfiles::RemessaPagarRequest r;
    r.DataInicial = dataInicial;
    r.DataFinal = dataFinal;
    if (!lista.isOpen() || lista.isEmpty())
        return r;

    QList<TituloRemessa> titulos;
    for (int row = 0; row < lista.recordCount(); ++row)
        if (!selecionadas.contains(row))
            titulos << daLinha(Linha(lista, row));
    if (titulos.isEmpty())
        return r;

    // The types of the first remaining title's company, by code.
    QHash<QString, int> tipos;
    {
        QSqlQuery q = executarTitulos(
            QStringLiteral("select TP_CODIGO, TP_PAGAMENTO from TIPOS where CECODEMP = :E"),
            {{QStringLiteral("E"), titulos.first().CECODEMP}});
        while (db::nextRow(q))
            tipos.insert(q.value(0).toString().trimmed(), q.value(1).toInt());
    }
    const int bancoPagador =
        primeiroValor(QStringLiteral("select BC_CODIGO from CONTAS where CT_REGISTRO = :C"),
                      {{QStringLiteral("C"), contaAtual}})
            .toInt();

    if (andamento)
        andamento(-1, int(titulos.size()));
    int atual = 0;
    for (TituloRemessa& t : titulos) {
        if (andamento)
            andamento(atual++, int(titulos.size()));
        doFornecedor(t);
        t.Barra_Certa = QStringLiteral("N");
        const bool concessionaria = t.AT_CONCESSIONARIA == QLatin1String("S");
        const qsizetype tamanho = t.Cod_barra.size();
        if ((!concessionaria && tamanho == 47) || (concessionaria && tamanho == 48))
            t.Barra_Certa = QStringLiteral("S");
        if (concessionaria) {
            // Bank 237 does not take utility bills by their typed line.
            t.Barra_Certa = bancoPagador == 237 ? QStringLiteral("N") : QStringLiteral("S");
            t.TP_PAGAMENTO = bankfiles::CompensacaoNormal;
        }
        t.PINTA = QStringLiteral("N");
        if (!t.TP_CODIGO.isEmpty()) {
            if (tipos.contains(t.TP_CODIGO)) {
                if (t.TP_PAGAMENTO >= bankfiles::DarfNormal && t.TP_PAGAMENTO <= bankfiles::Gare) {
                    t.Barra_Certa = QStringLiteral("S");
                } else if (t.TP_PAGAMENTO != bankfiles::CompensacaoNormal && t.FB_REGISTRO.isEmpty()) {
                    t.PINTA = QStringLiteral("S");
                }
            } else {
                t.PINTA = QStringLiteral("S");
            }
        }
        if (t.TI_BAIXADO == QLatin1String("S"))
            continue;
        if (t.PINTA == QLatin1String("S"))
            ++r.TitulosRejeitados;
        r.titulos << t;
    }
    std::stable_sort(r.titulos.begin(), r.titulos.end(), [](const TituloRemessa& a, const TituloRemessa& b) {
        if (a.TI_DTAVENCIMENTO != b.TI_DTAVENCIMENTO)
            return a.TI_DTAVENCIMENTO < b.TI_DTAVENCIMENTO;
        const int f = a.FO_REDUZIDO.compare(b.FO_REDUZIDO, Qt::CaseInsensitive);
        if (f != 0)
            return f < 0;
        return a.Cod_barra.compare(b.Cod_barra, Qt::CaseInsensitive) < 0;
    });
    return r;
}

}  // namespace kv::finance::payables
