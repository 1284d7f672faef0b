/*
 * Books payable titles in double entry, either as settlements or as provisions at their issue
 * date. A static description of the payables side steers the shared walk in BaixaDeTitulos, and
 * the class derived here supplies only the title's own lines, against the supplier or against each
 * expense item. The entry points choose which rows of the run are walked and in which output
 * modes.
 */
#include "accounting/BaixasPagar.h"

#include "accounting/BaixaTitulos.h"
#include "accounting/BaixasCanceladas.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

namespace kv::accounting {

namespace {

// Payables: interest and fine on the debit side with the expense items,
// the discount and the bank on the credit side; the supplier's or the
// items' accounts checked On-Line only.
const LadoBaixa& LadoPagar()
{
    // Built once, on the first call, and kept for the life of the program, so the reference handed
    // to the base class stays valid.
    static const LadoBaixa lado = [] {
        LadoBaixa l;
        l.letra = QStringLiteral("D");
        l.lado = LadoHistorico::Pagar;
        l.colunaGrupo = QStringLiteral("TI_CHEQUE");
        l.tipoPlanilha = QStringLiteral("PD");
        l.colunaCodigo = QStringLiteral("DS_REGISTRO");
        l.colunaHistorico = QStringLiteral("DS_DESC2");
        l.colunaCodigo1 = QStringLiteral("DS_COD1");
        l.colunaCodigo2 = QStringLiteral("DS_COD2");
        l.colunaPeloLiquido = QStringLiteral("DS_LIB_PELOVLRLIQUIDO");
        // A provision leaves out the cash-basis codes, booked when paid.
        l.pagar = true;
        l.colunaLiberacao = QStringLiteral("DS_LIBERACONTABILIDADE");
        l.colunaRegimeCaixa = QStringLiteral("DS_REGIMECAIXA");
        // Pointers to members rather than values: the description outlives a run, so codes,
        // account columns and settings have to be looked up in the run in hand.
        l.codigos = &IntegracaoContabil::Despesas;
        l.colunaDebito = &ColunasConta::debitoDespesa;
        l.colunaCredito = &ColunasConta::creditoDespesa;
        l.colunaPartida = &ColunasConta::fornecedor;
        l.juros = &ConfiguracaoIntegracao::jurosDespesa;
        l.multa = &ConfiguracaoIntegracao::multaDespesa;
        l.desconto = &ConfiguracaoIntegracao::descontoDespesa;
        l.acrescimoNoDebito = true;
        l.partidaInvalida = QString::fromUtf8("Conta Contábil do fornecedor inválida.");
        l.partidaGrau = QString::fromUtf8("Conta Contábil do fornecedor com grau inválido.");
        l.partidaEmBranco = QString::fromUtf8("Conta Contábil do Fornecedor em branco.");
        l.rateios = true;
        l.planilhaSemCodigos = true;
        l.descontoProvisaoInvalido = true;
        l.trocaDeBancoComoFim = true;
        l.mudancaOutroLadoBranco = true;
        return l;
    }();
    return lado;
}

class BaixaDespesas : public BaixaDeTitulos {
public:
    // `provisao` goes to the base and also picks the rows, so the mode and its source cannot
    // disagree.
    BaixaDespesas(IntegracaoContabil& run, bool provisao)
        : BaixaDeTitulos(run, LadoPagar(), provisao, provisao ? run.ProvisaoPagar : run.BaixasPagar)
    {
    }

private:
    // Without an item the history gets no description and code 0.
    QStringList historicoDoItem(const TituloLido& t, const std::optional<QSqlRecord>& item) const
    {
        return item ? historico(t, true, TextoExigido(*item, "IT_DESCRICAO"),
                                ValorExigido(*item, "DS_REGISTRO").toInt())
                    : historico(t, true, std::nullopt, 0);
    }

    // `proprio` is signed and its sign picks the side: -20.00 becomes a credit of 20.00 to the
    // supplier, while zero or more is a debit. Without a supplier account `proprio` is not used,
    // and the amounts come from the items.
    void linhasProprias(TituloLido& t, const Decimal& proprio) override
    {
        const QList<QSqlRecord> lista = itens(t);
        const QString& fornecedor = t.partida;
        if (!fornecedor.isEmpty()) {
            // The supplier takes what the title's value leaves once the
            // interest, fine and discount lines are set against it, so the
            // entry balances; when they carry more than the title (a
            // net-value release) the rest is the supplier's credit.
            acrescentar(t, proprio.sign() >= 0, fornecedor, proprio.abs(),
                        historicoDoItem(t, lista.isEmpty() ? std::nullopt : std::optional(lista.first())));
            // The supplier's line stands for the whole title; going on to the items would book the
            // same expense twice.
            return;
        }
        for (const QSqlRecord& item : lista) {
            if (configurado(ValorExigido(item, "DS_REGISTRO").toInt()))
                continue;
            const Decimal v = DinheiroExigido(item, "IT_VLRTOTAL");
            // The sign also picks the account column: an item of -15.00 is read from the credit
            // column and booked as a credit of 15.00.
            const bool debito = v.sign() >= 0;
            const QString conta = TextoExigido(item, coluna(debito));
            const QList<QSqlRecord> rateio =
                PostagemOnLine(run_) ? RateiosDoItem(t.empresa, ValorExigido(*t.linha, "TI_REGISTRO"),
                                                     ValorExigido(item, "IT_REGISTRO"))
                                     : QList<QSqlRecord>();
            const QStringList h = historicoDoItem(t, item);
            // With split rows no line is added for the item's total: 100.00 split into 60.00 and
            // 40.00 gives two lines sharing account, side and history. The side follows the item's
            // total, as a split row's own sign is dropped.
            if (rateio.isEmpty()) {
                acrescentar(t, debito, conta, v.abs(), h);
                continue;
            }
            // On-Line a split item is a row per split row, on its cost
            // centre when the account carries them.
            for (const QSqlRecord& r : rateio)
                acrescentar(t, debito, conta, ValorColuna(r, "RCC_VALOR").abs(), h, false,
                            run_.Postagem->usaCentroCusto(conta) ? CentroDoRateio(r) : QString());
        }
    }
};

}  // namespace

QString MensagemLancamentoNaoConfere(const Decimal& debito, const Decimal& credito)
{
    // Fixed here so that the message does not change with the machine's regional settings.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return QString::fromUtf8("Lançamento não confere: débito ") + ValorHistorico(debito, brasil) +
           QString::fromUtf8(", crédito ") + ValorHistorico(credito, brasil) + ".";
}

void IntegrarBaixaDespesas(IntegracaoContabil& run)
{
    // A range test, so it depends on the order of the output modes' enumerators. Outside the range
    // the item is recorded as unavailable and nothing is reversed or settled.
    if (run.ModoSaida < OnLine || run.ModoSaida > TextoLayout3) {
        run.RegistrarItemIndisponivel(ItemIntegracao::BaixaFornecedor);
        return;
    }
    // Cancelled settlements are dealt with before the new ones are walked; `true` selects the
    // payables.
    EstornarBaixasCanceladas(run, true);
    BaixaDespesas(run, false).executar();
}

void AbrirProvisaoFornecedor(IntegracaoContabil& run)
{
    IntegracaoContabil::LerFonte(run.ProvisaoPagar,
                                 SelecaoProvisaoPagar(run.empresas, run.dataInicial, run.dataFinal,
                                                      run.ModoSaida == PlanilhaContabil,
                                                      HistoricoLeColunasDoModelo(run.configuracao.modelos),
                                                      &run.colunas, &run.registrosDasPartes));
    // The expense codes are loaded only once the selection has opened, ready for the walk that
    // looks them up.
    if (run.ProvisaoPagar.aberta)
        run.LerDespesas();
}

// Walks the rows AbrirProvisaoFornecedor read into the run, so that call has to come first.
void ProvFornecedor(IntegracaoContabil& run)
{
    // Provisions are never posted On-Line.
    if (run.ModoSaida == OnLine)
        return;
    BaixaDespesas(run, true).executar();
}

}  // namespace kv::accounting
