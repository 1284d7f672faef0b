/*
 * Turns the period's sales and purchase invoice rows into accounting entries, one for each value
 * component above zero. AbrirNotas must have filled Notas and NotasCompras before
 * IntegrarMercantil walks them, sales first. Each component goes through one routine that checks
 * its accounts and then writes it in the run's output mode: a worksheet line, a text record or a
 * line held for On-Line posting. Held lines gather in componentes_ until the row's last component
 * is done, and are then posted together. Refusals go to the error log and the walk goes on.
 */
#include "accounting/Mercantil.h"

#include "accounting/BaixaLote.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/Formatting.h"

#include <array>
#include <stdexcept>

namespace kv::accounting {

namespace {

// A sales component: its value column and the nature's columns named after
// it (debit, credit and history).
struct ComponenteVenda {
    const char* valor;
    // The stem of three column names: for "ICMS", executar reads the history from ICMSHIS, the
    // debit account from ICMSDEB and the credit account from ICMSCRED.
    const char* natureza;
};
const std::array<ComponenteVenda, 12> kComponentesVenda = {{{"IT_VLRSUBTOTAL", "VLROPER"},
                                                            {"IT_VLRICMS", "ICMS"},
                                                            {"IT_VLRIPI", "IPI"},
                                                            {"IT_VLRRETIDA", "ICMSRET"},
                                                            {"IT_VLRISS", "ISS"},
                                                            {"IT_VLRPIS", "PIS"},
                                                            {"IT_VLRCOFINS", "COFINS"},
                                                            {"IT_VLRIRRF", "IRRF"},
                                                            {"IT_VLRFRETE", "FRETE"},
                                                            {"NF_VLRSEGURO", "SEGURO"},
                                                            {"IT_VLRDESCONTO", "DESCONTO"},
                                                            {"IT_VLROUTRASDESP", "OUTRASDESP"}}};

// A purchase component: its value column and its fixed history.
struct ComponenteCompra {
    const char* valor;
    const char* historico;
};
// No accounts are named here, unlike the sales table: a purchase row has one debit and one credit
// account, shared by all its components, and the history alone tells its entries apart.
const std::array<ComponenteCompra, 8> kComponentesCompra = {{{"IT_VLRSUBTOTAL", "Valor Da Operacao"},
                                                             {"IT_VLRICMS", "Valor Icms"},
                                                             {"IT_VLRIPI", "Valor Ipi"},
                                                             {"IT_VLRRETIDA", "Valor Icms Retido"},
                                                             {"IT_VLRPIS", "Valor Pis"},
                                                             {"IT_VLRCOFINS", "Valor Cofins"},
                                                             {"IT_VLRIRRF", "Valor IRRF"},
                                                             {"IT_VLRDESCONTO", "Valor Desconto"}}};

class NotasMercantil {
public:
    explicit NotasMercantil(IntegracaoContabil& run) : run_(run) {}
    void executar();

private:
    void secao(const char* nome);
    // Takes the credit account before the debit one, the reverse of gravar; both are plain
    // strings, so a swapped call would still compile.
    bool conferir(const QString& nota, const QString& historico, const QString& credito, const QString& debito,
                  const Decimal& valor);
    void gravar(const QSqlRecord& nota, const QString& historico, const QString& debito, const QString& credito,
                const Decimal& valor, bool compras);
    // On-Line: the invoice's components as one entry of their own.
    void postarNota(const QSqlRecord& nota);
    // On-Line: an identifier given and in none of the invoices' months.
    bool identificadorLivre();

    IntegracaoContabil& run_;
    // Filled by gravar and emptied by postarNota, so it holds the lines of one row at most; it
    // stays empty in the other output modes.
    QList<LinhaPostagem> componentes_;
};

bool NotasMercantil::identificadorLivre()
{
    // Trimmed before it is cut, so leading blanks do not use up the ten characters: "
    // ABCDEFGHIJKL" is looked up as "ABCDEFGHIJ".
    const QString identificador = run_.escolhas.identificador.trimmed().left(10);
    // The refusal concerns the whole run, so dashes stand where an invoice number would.
    // JaIntegrado gets this same function to report its own errors.
    auto recusar = [&](const QString& mensagem) {
        run_.RegistrarErro("| " + PadC(QStringLiteral("D"), 3) + " | " + PadC(QStringLiteral("----"), 4) + "| " +
                           PadR(identificador, 14) + " | " + PadR(mensagem, 97) + "|");
    };
    if (identificador.isEmpty()) {
        recusar(QString::fromUtf8("Identificador não informado."));
        return false;
    }
    // Every month the invoices fall in, before anything of them is posted.
    QList<QDate> meses;
    for (const FonteIntegracao* f : {&run_.Notas, &run_.NotasCompras})
        for (const QSqlRecord& n : f->linhas) {
            const QDate d = n.value("NF_DTAEMISSAO").toDate();
            // Dates are reduced to the first of their month so that each month is looked up once:
            // invoices of the 3rd and the 28th give one entry in the list. A row without a valid
            // date adds no month.
            const QDate mes(d.year(), d.month(), 1);
            if (d.isValid() && !meses.contains(mes))
                meses << mes;
        }
    for (const QDate& mes : meses)
        if (JaIntegrado(run_, mes, identificador, recusar)) {
            recusar(QString::fromUtf8("Identificador já integrado no período."));
            return false;
        }
    return true;
}

void NotasMercantil::postarNota(const QSqlRecord& nota)
{
    // Nothing is held when the mode is not On-Line, or when each component of the row was skipped
    // or refused.
    if (componentes_.isEmpty())
        return;
    const QDate data = nota.value("NF_DTAEMISSAO").toDate();
    const QString numero = TextoColuna(nota, "NF_NUMERO");
    try {
        const QString erro = run_.Postagem->abrirPeriodo(data);
        // A period that cannot be opened is reported as text; throwing it lets one handler log
        // both this and a failure of the posting itself.
        if (!erro.isEmpty())
            throw std::runtime_error(erro.toStdString());
        run_.Postagem->postarLote(data, componentes_);
    } catch (const std::exception& e) {
        run_.RegistrarErro("| " + PadC(QStringLiteral("D"), 3) + " | " + PadC(numero, 4) + "| " + PadR(QString(), 14) +
                           " | " + PadR(QString::fromUtf8("Lançamento não efetuado: ") + QString::fromUtf8(e.what()), 97) +
                           "|");
    }
    // Reached after a failure too: lines left here would be posted again with the next invoice,
    // under that invoice's date.
    componentes_.clear();
}

void NotasMercantil::secao(const char* nome)
{
    run_.RegistrarLinha("| " + PadC(QStringLiteral("---"), 3) + " | " + " --- | " + PadR(QLatin1String(nome), 15) +
                        " | " + PadR(run_.Receitas.erro, 97) + "|");
}

bool NotasMercantil::conferir(const QString& nota, const QString& historico, const QString& credito,
                              const QString& debito, const Decimal& valor)
{
    // Only the first finding is logged, in the order blank debit, blank credit, zero value; the
    // chart is consulted only when these pass.
    QString mensagem;
    if (debito.trimmed().isEmpty())
        mensagem = QString::fromUtf8("Conta Débito está em branco.");
    else if (credito.trimmed().isEmpty())
        mensagem = QString::fromUtf8("Conta Crédito está em branco.");
    else if (valor.isZero())
        mensagem = QString::fromUtf8("O Valor deste Lancamento está zerado.");
    if (mensagem.isEmpty() && run_.ModoSaida == OnLine && run_.Postagem) {
        // On-Line each account must be a postable one of the chart.
        const QString grau = run_.Postagem->grauAnalitico();
        // Both accounts are looked up before either is judged; when both are unfit, the debit one
        // is reported.
        const SituacaoConta d = run_.Postagem->conta(debito), c = run_.Postagem->conta(credito);
        if (!d.existe || d.grau != grau)
            mensagem = QString::fromUtf8("Conta Débito inválida.");
        else if (!c.existe || c.grau != grau)
            mensagem = QString::fromUtf8("Conta Crédito inválida.");
    }
    if (mensagem.isEmpty())
        return true;
    // A refused component holds the file back: the file would miss it.
    run_.RegistrarErro("| " + PadC(QStringLiteral("D"), 3) + " | " + PadC(nota, 4) + "| " + PadR(historico, 14) +
                       " | " + PadR(mensagem, 97) + "|");
    return false;
}

void NotasMercantil::gravar(const QSqlRecord& nota, const QString& historico, const QString& debito,
                            const QString& credito, const Decimal& valor, bool compras)
{
    const QString numero = TextoColuna(nota, "NF_NUMERO");
    if (!conferir(numero, historico, credito, debito, valor))
        return;
    const QDate data = nota.value("NF_DTAEMISSAO").toDate();
    if (run_.ModoSaida == OnLine) {
        LinhaPostagem l;
        l.debito = debito.trimmed();
        l.credito = credito.trimmed();
        // One line carries both sides, so its debit and credit amounts are the same and the entry
        // balances by itself.
        l.valor = l.valorDebito = l.valorCredito = valor;
        l.historico = {historico};
        l.identificador = run_.escolhas.identificador.trimmed();
        l.codigoHistorico = numero;
        // Only held here: the caller must call postarNota after the row's last component, or the
        // line is not posted.
        componentes_ << l;
        return;
    }
    if (run_.ModoSaida == PlanilhaContabil) {
        // The worksheet tells the two kinds of invoice apart by "MC" for purchases and "MV" for
        // sales; the document field is left empty.
        run_.RegistrarPlanilha(PlanilhaContabilDetalhe(data.day(), data.month(), debito.trimmed(), credito.trimmed(),
                                                       QString(), QString::fromLatin1(compras ? "MC" : "MV"),
                                                       historico, historico, valor));
        return;
    }
    // Each invoice is an entry of its own: no batch is carried over from
    // another item of the run.
    RegistroTexto r;
    r.dia = data.day();
    r.mes = data.month();
    r.contaDebito = debito.trimmed();
    r.historicoDebito1 = historico;
    r.contaCredito = credito.trimmed();
    // Layout 3 has one history: the component's, once.
    if (run_.ModoSaida != TextoLayout3)
        r.historicoCredito1 = historico;
    r.valor = valor;
    QString recusa;
    // An empty result means that the record was refused; recusa then has the reason, logged
    // against the invoice's number.
    if (const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa))
        run_.RegistrarTexto(*registro);
    else
        run_.RegistrarErro("| " + PadC(QStringLiteral("D"), 3) + " | " + PadC(numero, 4) + "| " +
                           PadR(historico, 14) + " | " + PadR(recusa, 97) + "|");
}

void NotasMercantil::executar()
{
    ProgressoIntegracao& progresso = run_.progresso();
    // Checked before either section starts, so a refused identifier leaves no invoice partly
    // posted. The other modes skip the check.
    if (run_.ModoSaida == OnLine && !identificadorLivre())
        return;
    secao("Vendas");
    for (const QSqlRecord& n : run_.Notas.linhas) {
        for (const ComponenteVenda& c : kComponentesVenda) {
            const Decimal valor = ValorColuna(n, QLatin1String(c.valor));
            // Zero and negative components are passed over without a log line: a subtotal of 100,
            // ICMS of 18 and IPI of 0 give two entries, of 100 and 18.
            if (valor.sign() <= 0)
                continue;
            const QString nome = QLatin1String(c.natureza);
            gravar(n, n.value(nome + "HIS").toString(), n.value(nome + "DEB").toString(),
                   n.value(nome + "CRED").toString(), valor, false);
        }
        postarNota(n);
        progresso.avanco();
        progresso.processarEventos();
    }
    secao("Compras");
    for (const QSqlRecord& n : run_.NotasCompras.linhas) {
        // The name of the supplier's account column comes from the run's settings, so it is not
        // fixed here as CTACONTABIL is.
        const QString fornecedor = n.value(run_.colunas.fornecedor).toString();
        for (const ComponenteCompra& c : kComponentesCompra) {
            const Decimal valor = ValorColuna(n, QLatin1String(c.valor));
            if (valor.sign() <= 0)
                continue;
            // The item's account is debited and the supplier's credited for each component, taxes
            // and discount included.
            gravar(n, QString::fromLatin1(c.historico), n.value("CTACONTABIL").toString(), fornecedor, valor, true);
        }
        // Posting is per row: an invoice that comes as two rows, for two item accounts, is posted
        // in two calls.
        postarNota(n);
        progresso.avanco();
        progresso.processarEventos();
    }
}

}  // namespace

void AbrirNotas(IntegracaoContabil& run)
{
    IntegracaoContabil::LerFonte(run.Notas, SelecaoNotasMercantil(false, run.empresas, run.dataInicial,
                                                                  run.dataFinal));
    IntegracaoContabil::LerFonte(run.NotasCompras, SelecaoNotasMercantil(true, run.empresas, run.dataInicial,
                                                                         run.dataFinal));
    // Either selection failing closes both: the log's header names it.
    if (!run.NotasCompras.aberta) {
        // The failure is carried over to Notas, so a caller need look only at that source. If both
        // selections failed, the purchases' error replaces the sales' one.
        run.Notas.aberta = false;
        run.Notas.erro = run.NotasCompras.erro;
    }
    if (!run.Notas.aberta) {
        // Only the rows are dropped, so that erro stays readable. With both lists empty, a later
        // walk finds nothing to enter, rather than one half of the period.
        run.Notas.linhas.clear();
        run.NotasCompras.limpar();
    }
}

void IntegrarMercantil(IntegracaoContabil& run)
{
    // A new object for each call, so no held lines pass from one run to another.
    NotasMercantil(run).executar();
}

}  // namespace kv::accounting
