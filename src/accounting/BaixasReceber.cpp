#include "accounting/BaixasReceber.h"

#include "accounting/BaixaTitulos.h"
#include "accounting/BaixasCanceladas.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

namespace kv::accounting {

namespace {

// Receivables: interest and fine on the credit side with the revenue
// items, the discount and the bank on the debit side. The bank, the client
// and the codes are checked on their reduced codes, the ones the chart
// holds (a full code of the type "Outros" never matches the chart's
// codes), in every output mode.
const LadoBaixa& LadoReceber()
{
    static const LadoBaixa lado = [] {
        LadoBaixa l;
        l.letra = QStringLiteral("R");
        l.lado = LadoHistorico::Receber;
        l.colunaGrupo = QStringLiteral("TI_AVISO");
        l.tipoPlanilha = QStringLiteral("PR");
        l.colunaCodigo = QStringLiteral("RE_REGISTRO");
        l.colunaHistorico = QStringLiteral("RE_DESC2");
        l.colunaCodigo1 = QStringLiteral("RE_COD1");
        l.colunaCodigo2 = QStringLiteral("RE_COD2");
        // A provision takes the released lines as a settlement does.
        l.pagar = false;
        l.colunaLiberacao = QStringLiteral("RE_LIBERACONTABILIDADE");
        l.codigos = &IntegracaoContabil::Receitas;
        l.colunaDebito = &ColunasConta::debitoReceita;
        l.colunaCredito = &ColunasConta::creditoReceita;
        l.colunaPartida = &ColunasConta::cliente;
        l.juros = &ConfiguracaoIntegracao::jurosReceita;
        l.multa = &ConfiguracaoIntegracao::multaReceita;
        l.desconto = &ConfiguracaoIntegracao::descontoReceita;
        l.acrescimoNoDebito = false;
        l.colunaBancoVerificada = QStringLiteral("CT_CTCTB");
        l.colunaPartidaVerificada = QStringLiteral("PL_CTA");
        l.contaNoPlano = true;
        l.reduzidaDebito = QStringLiteral("RE_CTDEB");
        l.reduzidaCredito = QStringLiteral("RE_CTCRE");
        l.partidaInvalida = QString::fromUtf8("Conta Contábil do Cliente inválida.");
        l.partidaGrau = QString::fromUtf8("Conta Contábil do Cliente com grau inválido.");
        // The client's grade finding has no closing full stop.
        l.partidaPontoFinal = false;
        l.partidaEmBranco = QString::fromUtf8("Conta Contábil do Cliente em branco.");
        l.avisoNoHistorico = true;
        l.acrescimosOutroLadoBranco = true;
        l.extraNaContaDoLado = true;
        l.semLinhasDeZero = true;
        return l;
    }();
    return lado;
}

class BaixaReceitas : public BaixaDeTitulos {
public:
    BaixaReceitas(IntegracaoContabil& run, bool provisao)
        : BaixaDeTitulos(run, LadoReceber(), provisao, provisao ? run.ProvisaoReceber : run.BaixasReceber)
    {
    }

private:
    void linhasProprias(TituloLido& t, const Decimal& proprio) override
    {
        const QList<QSqlRecord> liberados = itens(t);
        const QString& cliente = t.partida;
        if (!cliente.isEmpty()) {
            // The client line's history reads the title's own revenue code.
            const std::optional<QString> descricao =
                liberados.isEmpty() ? QString() : TextoExigido(liberados.first(), "IT_DESCRICAO");
            acrescentar(t, false, cliente, proprio,
                        historico(t, false, descricao, ValorExigido(*t.linha, "RE_REGISTRO").toInt()), true);
            return;
        }
        for (const QSqlRecord& item : liberados) {
            const int re = ValorExigido(item, "RE_REGISTRO").toInt();
            if (configurado(re) || !codigos().localizar(re))
                continue;
            const Decimal v = DinheiroExigido(item, "IT_VLRTOTAL");
            const QStringList h = historico(t, false, TextoExigido(item, "IT_DESCRICAO"), re);
            if (v.sign() >= 0)
                acrescentar(t, false, TextoExigido(item, coluna(false)), v, h);
            else
                acrescentar(t, true, TextoExigido(item, coluna(true)), -v, h);
        }
    }
};

}  // namespace

void IntegrarBaixaReceitas(IntegracaoContabil& run)
{
    if (run.ModoSaida < OnLine || run.ModoSaida > TextoLayout3) {
        run.RegistrarItemIndisponivel(ItemIntegracao::BaixaCliente);
        return;
    }
    EstornarBaixasCanceladas(run, false);
    BaixaReceitas(run, false).executar();
}

void AbrirProvisaoCliente(IntegracaoContabil& run)
{
    IntegracaoContabil::LerFonte(run.ProvisaoReceber,
                                 SelecaoProvisaoReceber(run.empresas, run.dataInicial, run.dataFinal,
                                                        run.ModoSaida == PlanilhaContabil,
                                                        HistoricoLeColunasDoModelo(run.configuracao.modelos),
                                                        &run.colunas, &run.registrosDasPartes));
    if (run.ProvisaoReceber.aberta)
        run.LerReceitas();
}

void ProvCliente(IntegracaoContabil& run)
{
    // Provisions are never posted On-Line.
    if (run.ModoSaida == OnLine)
        return;
    BaixaReceitas(run, true).executar();
}

}  // namespace kv::accounting
