#include "TitulosGravados.h"

#include "db/DataSet.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/receivables/ReceivableSettlement.h"

#include <QFile>
#include <gtest/gtest.h>

#include <tuple>

namespace kv::accounting::fixture {

using finance::receivables::TIncluiContasApagar;
using finance::receivables::TIncluiContasAReceber;
using finance::receivables::TitleCreationBase;

LinhaTitulo Linha(int codigo, const char* valor, const QString& descricao)
{
    return {codigo, Decimal::fromString(QString::fromLatin1(valor)), descricao};
}

void GravarTitulo(bool pagar, const TituloGravado& t)
{
    TIncluiContasApagar p;
    TIncluiContasAReceber r;
    TitleCreationBase& s = pagar ? static_cast<TitleCreationBase&>(p) : r;
    p.Fornecedor = r.Cliente = t.parte;
    p.Cheque = t.documento;
    r.Aviso = t.documento;
    s.Registro = t.registro;
    s.Empresa = t.empresa;
    s.Conta = t.conta;
    s.Parcela = s.TotalParcelas = 1;
    s.Duplicata = t.duplicata.isEmpty() ? QStringLiteral("DUP%1").arg(t.registro) : t.duplicata;
    s.DataEmissao = t.emissao.isValid() ? t.emissao : t.baixa;
    // The settlement is made on the due date.
    s.DataVencimento = t.baixa.isValid() ? t.baixa : s.DataEmissao;
    s.DataBaixa = t.baixa;
    Decimal valor;
    for (const LinhaTitulo& l : t.linhas)
        valor += t.redutores.contains(l.codigo) ? -l.valor : l.valor;
    s.ValorTitulo = s.ValorTotal = valor;
    s.Baixado = QStringLiteral("N");
    s.Observacao1 = t.observacoes[0];
    s.Observacao2 = t.observacoes[1];
    s.Observacao3 = t.observacoes[2];
    s.Observacao4 = t.observacoes[3];
    s.Portador = t.portador;
    for (qsizetype i = 0; i < t.rateio.size(); ++i) {
        p.Ratear = true;
        p.Rateios << TIncluiContasApagar::Rateio{int(i) + 1, t.rateio[i].second};
        p.ItensDocumento.insert(int(i) + 1, t.rateio[i].first);
    }
    s.MontarTitulo();
    for (const LinhaTitulo& l : t.linhas) {
        s.ValorTotal = l.valor;
        s.ItemDescricao = l.descricao;
        p.ItemRegistroDespesa = r.ItemRegistroReceita = l.codigo;
        s.IncluirItem();
        ++s.Item;
    }
    ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
}

void BaixarTitulo(bool pagar, int registro, const QDate& baixa)
{
    db::DataSet ds;
    ds.sql() << QStringLiteral("select CECODEMP, CT_REGISTRO, TI_VLRTITULO, TI_CHEQUE from %1 where TI_REGISTRO = :R")
                    .arg(pagar ? "FORTITULOS" : "CLITITULOS");
    ds.setParam(QStringLiteral("R"), registro);
    ds.open();
    ASSERT_FALSE(ds.eof()) << "no title " << registro;
    TIncluiContasApagar p;
    TIncluiContasAReceber r;
    TitleCreationBase& s = pagar ? static_cast<TitleCreationBase&>(p) : r;
    s.Titulo = registro;
    s.Empresa = ds.field(QStringLiteral("CECODEMP")).asString();
    s.Conta = ds.value(QStringLiteral("CT_REGISTRO")).toInt();
    s.ValorTitulo = ds.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
    p.Cheque = ds.value(QStringLiteral("TI_CHEQUE")).toString();
    s.DataVencimento = s.DataBaixa = baixa;
    ds.close();
    ASSERT_TRUE(s.Baixar()) << s.Erro.toStdString();
}

void BaixarPeloServico(bool pagar, int registro, const BaixaServico& b)
{
    db::DataSet ds;
    ds.sql() << QStringLiteral("select CECODEMP, CT_REGISTRO, TI_VLRTITULO from %1 where TI_REGISTRO = :R")
                    .arg(pagar ? "FORTITULOS" : "CLITITULOS");
    ds.setParam(QStringLiteral("R"), registro);
    ds.open();
    ASSERT_FALSE(ds.eof()) << "no title " << registro;
    const QString empresa = ds.field(QStringLiteral("CECODEMP")).asString();
    const int conta = ds.value(QStringLiteral("CT_REGISTRO")).toInt();
    const Decimal valor = ds.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
    ds.close();
    const auto dec = [](const char* v) { return Decimal::fromString(QString::fromLatin1(v)); };
    try {
        if (pagar) {
            finance::payables::PayableSettlement::Pedido p;
            p.registro = registro;
            p.empresa = p.empresaTitulo = empresa;
            p.contaRegistro = conta;
            p.tipoRegistro = b.tipo;
            p.tipoCodigo = b.tipoCodigo;
            p.cheque = b.documento;
            p.dataBaixa = b.data;
            p.valorTitulo = valor;
            p.valorBaixado = dec(b.pago);
            p.juros = dec(b.juros);
            p.multa = dec(b.multa);
            p.desconto = dec(b.desconto);
            p.gerarTitulos = b.gerarTitulos;
            finance::payables::PayableSettlement::baixar(p);
        } else {
            finance::receivables::ReceivableSettlement::Pedido p;
            p.registro = registro;
            p.empresa = empresa;
            p.dataBaixa = p.dataCompensacao = b.data;
            p.aviso = b.documento;
            p.contaRegistro = conta;
            p.tipoCodigo = b.tipoCodigo;
            p.valorTitulo = valor;
            p.valorBaixado = dec(b.pago);
            p.juros = dec(b.juros);
            p.multa = dec(b.multa);
            p.desconto = dec(b.desconto);
            p.gerarTitulos = b.gerarTitulos;
            finance::receivables::ReceivableSettlement::baixar(p);
        }
    } catch (const std::exception& e) {
        FAIL() << "settlement of " << registro << ": " << e.what();
    }
}

void CompararGolden(const QString& nome, const QByteArray& bytes)
{
    QFile golden(QStringLiteral(KV_ACCOUNTING_GOLDEN "/") + nome);
    if (qEnvironmentVariableIntValue("KV_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(bytes);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(bytes.toStdString(), golden.readAll().toStdString()) << nome.toStdString();
}

void CompararLayouts(const QString& prefixo, const QString& arquivo,
                     const std::function<bool(int modo, const char* tipo)>& rodar,
                     const std::function<QStringList()>& planilha)
{
    for (const auto& [modo, tipo, nome] : {std::tuple{1, "Korvane", "layout1_c"},
                                           {2, "Korvane", "layout2_c"},
                                           {3, "Korvane", "layout3_c"},
                                           {1, "Outros", "layout1_o"},
                                           {2, "Outros", "layout2_o"},
                                           {3, "Outros", "layout3_o"}}) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(rodar(modo, tipo)) << "no file written";
        QFile escrito(arquivo);
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        CompararGolden(prefixo + nome + ".txt", escrito.readAll());
    }
    CompararGolden(prefixo + "planilha.txt", planilha().join('\n').toUtf8() + '\n');
}

}  // namespace kv::accounting::fixture
