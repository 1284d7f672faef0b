/*
 * Writes the form's title to the database: a new one as a series of titles, an edit through the
 * cached data sets, or a delete. Each of the three works inside one UnitOfWork and reports failure
 * by an exception, so leaving before commit() keeps none of its statements. New titles are built
 * field by field in a single TIncluiContasAReceber that is reused for the whole series. Edits and
 * deletes mark the caches as saved only after the commit, so a failure leaves the form able to try
 * again.
 */
#include "finance/receivables/ReceivableTitleSave.h"

#include "db/UnitOfWork.h"
#include "finance/receivables/ClientFromSupplier.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/ReceivableTitleRules.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/titles/TitleEnteredBy.h"
#include "ui/TKvQuery.h"

#include <stdexcept>

namespace kv::finance::receivables {

namespace {

// A plain copy of one typed line. The same lines are apportioned again for each title of the
// series, so they are taken once and not read from the data set each time.
struct Linha {
    QString receita, descricao;
    int registroReceita = 0;
    Decimal valor;
};

// Field positions are looked up once before the loop, and rows are read by index from 0, in the
// order of the data set. That order matters later: it gives the item numbers and decides which
// line takes the rounding remainder.
QList<Linha> linhasDe(const db::DataSet& l)
{
    QList<Linha> r;
    const int cr = l.fieldIndex(QStringLiteral("IT_RECEITA"));
    const int cd = l.fieldIndex(QStringLiteral("IT_DESCRICAO"));
    const int cg = l.fieldIndex(QStringLiteral("RE_REGISTRO"));
    const int cv = l.fieldIndex(QStringLiteral("IT_VLRTOTAL"));
    for (int i = 0; i < l.recordCount(); ++i) {
        const QVariant v = l.value(i, cv);
        // The value may be held as a Decimal or as another type; the latter is parsed from its
        // text.
        r << Linha{l.value(i, cr).toString().trimmed(), l.value(i, cd).toString(), l.value(i, cg).toInt(),
                   v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>() : Decimal::fromString(v.toString())};
    }
    return r;
}

// Stores the prepared title and records who entered it, which the service
// leaves to its callers.
void gravar(TIncluiContasAReceber& s, int usuario)
{
    // Gravar() reports failure by its result. Turning that into an exception leaves the caller's
    // unit uncommitted, so instalments stored earlier in the series are not kept either.
    if (!s.Gravar())
        throw std::runtime_error(s.Erro.toStdString());
    // Must follow Gravar(), because it records the user against the key of the title just stored.
    titles::registrarLancamento(QStringLiteral("CLITITULOS"), s.Titulo, usuario);
}

}  // namespace

InstalmentPlan ReceivableTitleSave::planoInicial(const QDate& vencimento, int parcelaInicial, int quantidade,
                                                 const Decimal& total, bool baixaAutomatica, bool sufixoNumerico)
{
    InstalmentPlan p(QStringLiteral("C"));
    p.DataInicial = vencimento;
    p.ParcelaInicial = parcelaInicial;
    p.QtdParcelas = quantidade;
    p.DiasIntervalo = 30;
    p.ValorTotal = total;
    // The plan's flag is the reverse of the type's: a type with automatic settlement gives false
    // here.
    p.PrimeiraSemBaixa = !baixaAutomatica;
    p.sufixoNumerico = sufixoNumerico;
    // Both calls work from the fields set above, so they come last, and the first date is settled
    // before the instalments are generated from it.
    p.CalcularDataInicial();
    p.GerarParcelas();
    return p;
}

// Writes the instalments of the plan first, then the titles that record the use of the advance
// balance, which need the key of the first instalment as their parent. The plan must already hold
// its instalments; the lines and header values come from the form.
ReceivableTitleSave::Escrito ReceivableTitleSave::gravarNovo(ReceivableTitleEntry& e, const Novo& novo)
{
    Escrito escrito;
    // Settles a pending line before the lines and the title value are read, so that both describe
    // the same set of lines.
    e.sairDasLinhas();
    const db::DataSet& t = *e.QuTitulosR;
    auto campo = [&](const char* c) { return t.field(QString::fromLatin1(c)); };
    const QList<Linha> linhas = linhasDe(*e.QuCliTitItens);
    const Decimal tituloDigitado = campo("TI_VLRTITULO").asDecimal();
    // An empty or zero count is taken as one instalment.
    const int totalDigitado = std::max<int>(1, int(campo("TI_PARCELATOTAL").asInteger()));
    // A balance other than zero makes a series even of one instalment, so its document numbers
    // take the suffix when the plan has suffixes on.
    const bool serie = totalDigitado > 1 || !novo.saldo.isZero();
    const QString documento = campo("TI_DUPLICATA").asString();
    const QString empresa = e.empresa.trimmed();
    auto numeroDoc = [&](const Parcela& p) {
        return ReceivableTitleRules::numeroDocumento(documento, serie, novo.plano.sufixo, novo.completarDocumento,
                                                     novo.separador, p.PARCELA_STR);
    };

    // Opened before a client is created from the supplier, so that the new client and the titles
    // belong to the same unit.
    db::UnitOfWork unidade;
    int cliente = int(campo("CFCODIGO").asInteger());
    if (novo.fornecedor) {
        const ClientFromSupplier::Resultado c = ClientFromSupplier::incluir(*novo.fornecedor, empresa);
        cliente = c.cliente;
        escrito.clienteNovo = c.novo;
    }
    escrito.cliente = cliente;
    // Read after the supplier step, because the client may have been created just above. A client
    // that is not found leaves the bearer's name empty.
    const std::optional<ReceivableTitleLookups::Cliente> doCliente = ReceivableTitleLookups::clientePorRegistro(cliente);
    const QString portador = doCliente ? doCliente->razao : QString();
    const QDate emissao = campo("TI_DTAEMISSAO").value().toDate();
    const bool baixado = campo("TI_BAIXADO").asString() == QLatin1String("S");
    const QDate dataBaixa = campo("TI_DTABAIXA").value().toDate();
    const QString aviso = campo("TI_AVISO").asString();

    TIncluiContasAReceber s;
    s.Cliente = cliente;
    s.Portador = portador;
    s.Empresa = empresa;
    s.Observacao1 = campo("TI_OBSERVACAO1").asString();
    s.Observacao2 = campo("TI_OBSERVACAO2").asString();
    s.Observacao3 = campo("TI_OBSERVACAO3").asString();
    s.Observacao4 = campo("TI_OBSERVACAO4").asString();
    s.DataEmissao = emissao;
    s.Pendente = QStringLiteral("N");
    // Two different counts: n is the number of instalments in the plan and goes on the instalment
    // titles, while usos counts those marked "S" and goes on the balance titles.
    const int n = int(novo.plano.parcelas.size());
    int usos = 0;
    for (const Parcela& p : novo.plano.parcelas)
        if (p.FLG_UTILIZACAO == QLatin1String("S"))
            ++usos;

    // Writes one instalment title with its lines. Because s still holds the previous title, the
    // fields that the balance titles or another instalment may have changed are set again here.
    // The list of values must have one entry for each typed line.
    auto escrever = [&](const Parcela& p, const Decimal& v, const QList<Decimal>& valores) {
        s.Registro = 0;
        s.Tipo = int(campo("TP_REGISTRO").asInteger());
        s.CentroCusto = int(campo("DE_REGISTRO").asInteger());
        s.Conta = int(campo("CT_REGISTRO").asInteger());
        s.ContaBaixa = s.Conta;
        s.NotaFiscal = int(campo("NF_REGISTRO").asInteger());
        s.DataVencimento = p.TI_DTAVENCIMENTO;
        s.ValorTitulo = v;
        s.ValorTotal = v;
        s.ValorOriginal = {};
        s.Duplicata = numeroDoc(p);
        s.Parcela = p.TI_PARCELA;
        s.TotalParcelas = n;
        s.Baixado = baixado ? QStringLiteral("S") : QStringLiteral("N");
        s.DataBaixa = baixado ? dataBaixa : QDate();
        s.ValorBaixado = baixado ? v : Decimal();
        s.Antecipacao = campo("FLG_ANTECIPACAO").asString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        s.Utilizacao = novo.utilizarSaldo ? QStringLiteral("S") : QStringLiteral("N");
        s.TituloPai = 0;
        s.TituloPaiSaldo = 0;
        // The title is assembled before its lines are added, and this order cannot be swapped:
        // ValorTotal holds the title's value up to here and is then overwritten with the value of
        // each line.
        s.MontarTitulo();
        for (int i = 0; i < linhas.size(); ++i) {
            s.Item = i + 1;
            s.ItemReceita = linhas[i].receita;
            s.ItemDescricao = linhas[i].descricao;
            s.ItemRegistroReceita = linhas[i].registroReceita;
            s.ValorTotal = valores[i];
            s.IncluirItem();
        }
        gravar(s, e.usuario);
        // Kept from the first instalment written; the balance titles below use it as their parent.
        if (escrito.primeiroTitulo == 0)
            escrito.primeiroTitulo = s.Titulo;
        escrito.ultimoTitulo = s.Titulo;
    };

    for (const Parcela& p : novo.plano.parcelas) {
        const Decimal restante = arredondarCentavos(p.VALOR_ATUAL());
        // An instalment without balance is written at its full value. One marked "S" is written
        // here only for a remainder above zero; when nothing remains, it is represented by its
        // balance titles alone.
        if (p.FLG_UTILIZACAO == QLatin1String("N")) {
            QList<Decimal> valores;
            for (const Linha& l : linhas)
                valores << ReceivableTitleRules::ratearValor(l.valor, tituloDigitado, p.TI_VLRTITULO);
            if (!aviso.trimmed().isEmpty())
                s.Aviso = aviso;
            escrever(p, p.TI_VLRTITULO, valores);
        } else if (p.FLG_UTILIZACAO == QLatin1String("S") && restante.sign() > 0) {
            QList<Decimal> bases;
            for (const Linha& l : linhas)
                bases << l.valor;
            // The remainder is split in whole cents, with the last line taking the difference, so
            // the lines add up to the title's value.
            escrever(p, restante, ReceivableTitleRules::ratearArredondado(bases, tituloDigitado, restante));
        }
    }

    // The titles that record the use of the advance balance: one settled
    // title of the used value, and a second pointing at the first.
    for (const Parcela& p : novo.plano.parcelas) {
        if (p.FLG_UTILIZACAO != QLatin1String("S"))
            continue;
        const Decimal u = p.VALOR_UTILIZADO;
        // Writes one settled title for the used value, with due and settlement dates equal to the
        // issue date, and returns its key. It sets the shared fields again, since s still holds
        // the last instalment or the previous balance title.
        auto uso = [&](int paiSaldo) {
            s.Registro = 0;
            s.Cliente = cliente;
            s.Portador = portador;
            s.DataEmissao = emissao;
            s.DataVencimento = emissao;
            s.DataBaixa = emissao;
            s.ValorTitulo = u;
            s.ValorTotal = u;
            s.ValorBaixado = u;
            s.Duplicata = numeroDoc(p);
            s.Parcela = p.TI_PARCELA;
            s.TotalParcelas = usos;
            s.Pendente = QStringLiteral("N");
            s.Baixado = QStringLiteral("S");
            s.Antecipacao = QStringLiteral("N");
            s.Utilizacao = QStringLiteral("S");
            // Stays 0 when the first loop wrote no title, which happens when the balance leaves no
            // remainder on any instalment.
            s.TituloPai = escrito.primeiroTitulo;
            s.TituloPaiSaldo = paiSaldo;
            s.MontarTitulo();
            QList<Decimal> bases;
            for (const Linha& l : linhas)
                bases << l.valor;
            const QList<Decimal> valores = ReceivableTitleRules::ratearArredondado(bases, tituloDigitado, u);
            for (int i = 0; i < linhas.size(); ++i) {
                const Decimal& valor = valores[i];
                s.Item = i + 1;
                s.ItemReceita = linhas[i].receita;
                s.ItemDescricao = linhas[i].descricao;
                s.ItemRegistroReceita = 0;
                s.ValorTotal = valor;
                s.IncluirItem();
            }
            gravar(s, e.usuario);
            escrito.ultimoTitulo = s.Titulo;
            return s.Titulo;
        };
        // The first title has no balance parent; its key is what the second one points at, so the
        // calls cannot be swapped. A used value of zero gets no second title.
        const int primeiro = uso(0);
        if (u.sign() > 0)
            uso(primeiro);
    }
    s.FecharConsultas();
    unidade.commit();
    return escrito;
}

// Applies the cached changes and then processes the settlement inside the same unit, so the title,
// its lines and the settlement are kept or dropped together. The form leaves edit mode only if all
// of it succeeds.
void ReceivableTitleSave::gravarEdicao(ReceivableTitleEntry& e)
{
    e.sairDasLinhas();
    db::DataSet& t = *e.QuTitulosR;
    db::DataSet& l = *e.QuCliTitItens;
    const int chave = int(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
    const QDate baixa = t.field(QStringLiteral("TI_DTABAIXA")).value().toDate();
    if (!t.isEditing())
        t.edit();
    // The settled flag follows the settlement date and not what the field held: a valid date gives
    // "S", a cleared one gives "N".
    t.setValue(QStringLiteral("TI_BAIXADO"),
               TitleCreationBase::dataDeBaixaValida(baixa) ? QStringLiteral("S") : QStringLiteral("N"));
    t.setValue(QStringLiteral("FLG_UTILIZACAO"), QStringLiteral("N"));
    try {
        // Record numbers start at 1. Lines added during the edit may not carry the title's key yet
        // and receive it here; lines that have it are not touched, so they do not become changed
        // rows.
        for (int r = 1; r <= l.recordCount(); ++r) {
            l.setRecNo(r);
            if (l.field(QStringLiteral("TI_REGISTRO")).asInteger() != chave) {
                l.edit();
                l.setValue(QStringLiteral("TI_REGISTRO"), chave);
                l.post();
            }
        }
        t.post();
        // The user is set on both data sets before their updates are applied, since the changes
        // are audited under that name.
        e.QuTitulosR->User = e.QuCliTitItens->User = e.usuario;
        db::UnitOfWork unidade;
        e.QuTitulosR->applyUpdates(unidade.transaction());
        e.QuCliTitItens->applyUpdates(unidade.transaction());
        TIncluiContasAReceber s;
        const int tipo = int(t.field(QStringLiteral("TP_REGISTRO")).asInteger());
        const std::optional<ReceivableTitleLookups::Tipo> doTipo = ReceivableTitleLookups::tipoPorRegistro(tipo);
        // A type that is not found counts as one without bank movement.
        s.GeraMovimento = doTipo && doTipo->movimentoBancario;
        const bool baixado = t.field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
        s.ValorTitulo = t.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
        // A settled title is taken as settled for its whole value: with a title value of 250.00
        // the settled value is 250.00, otherwise a default Decimal.
        s.ValorBaixado = baixado ? s.ValorTitulo : Decimal();
        s.DataBaixa = baixado ? baixa : QDate();
        s.Baixado = baixado ? QStringLiteral("S") : QStringLiteral("N");
        s.DataVencimento = t.field(QStringLiteral("TI_DTAVENCIMENTO")).value().toDate();
        s.Conta = int(t.field(QStringLiteral("CT_REGISTRO")).asInteger());
        s.Tipo = tipo;
        s.MovimentoBancario = int(t.field(QStringLiteral("MB_REGISTRO")).asInteger());
        s.TituloMovimento = chave;
        s.CentroCusto = s.CodigoCentroCusto = int(t.field(QStringLiteral("DE_REGISTRO")).asInteger());
        s.Empresa = e.empresa;
        // Failure comes back as a false result. The exception leaves the unit uncommitted and the
        // cached changes still pending.
        if (!s.ProcessarBaixa(t))
            throw std::runtime_error(s.Erro.toStdString());
        s.FecharConsultas();
        // The caches drop their pending changes only once the commit has succeeded. Doing it
        // earlier would lose the typed data if the commit failed.
        unidade.afterCommit([&e] {
            e.QuTitulosR->commitUpdates();
            e.QuCliTitItens->commitUpdates();
        });
        unidade.commit();
    } catch (...) {
        // The title goes back into edit with what was typed, for another try.
        if (!t.isEditing())
            t.edit();
        // Passed on so the caller learns of the failure; Modo is not cleared on this path, so the
        // form stays in edit mode.
        throw;
    }
    e.Modo.clear();
}

// Deletes the shown title and, when it points at a balance title, treats that one as manterAberto
// says: true reopens it, false deletes it with its lines, and no value leaves it as it is. With no
// title shown it does nothing.
void ReceivableTitleSave::excluir(ReceivableTitleEntry& e, std::optional<bool> manterAberto, const QString& empresaAtual)
{
    db::DataSet& t = *e.QuTitulosR;
    if (!e.temTitulo())
        return;
    // Both keys are read now because deleteRecord() takes the row out of the data set.
    const int chave = int(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
    const int paiSaldo = int(t.field(QStringLiteral("TI_REGISTROPAISALDO")).asInteger());
    try {
        e.QuTitulosR->User = e.usuario;
        db::UnitOfWork unidade;
        if (manterAberto && paiSaldo > 0) {
            // The company is part of the condition, so a balance title of another company is
            // neither reopened nor deleted.
            const QVariantMap chaves{{QStringLiteral("T"), paiSaldo}, {QStringLiteral("E"), empresaAtual.trimmed()}};
            if (*manterAberto)
                executarTitulos(QStringLiteral("update CLITITULOS set TI_BAIXADO = 'N', TI_DTABAIXA = null, "
                                               "TI_VLRBAIXADO = 0, US_REGISTRO_BAIXA = null, FLG_UTILIZACAO = 'N' "
                                               "where TI_REGISTRO = :T and CECODEMP = :E"),
                                chaves);
            else {
                // The lines go before their title: the inner select checks the company on the
                // title row, and would find nothing if that row were already gone.
                executarTitulos(QStringLiteral("delete from CLITITITENS where TI_REGISTRO in (select TI_REGISTRO from "
                                               "CLITITULOS where TI_REGISTRO = :T and CECODEMP = :E)"),
                                chaves);
                executarTitulos(QStringLiteral("delete from CLITITULOS where TI_REGISTRO = :T and CECODEMP = :E"), chaves);
            }
        }
        executarTitulos(QStringLiteral("delete from CLITITITENS where TI_REGISTRO = :T"), {{QStringLiteral("T"), chave}});
        // The title itself is deleted through the data set, not by a statement, so the delete
        // passes through its cached updates under the user set above.
        t.deleteRecord();
        e.QuTitulosR->applyUpdates(unidade.transaction());
        unidade.afterCommit([&e] { e.QuTitulosR->commitUpdates(); });
        unidade.commit();
    } catch (...) {
        // Withdraws the cached delete, so after a failure the title is still in the form as it is
        // in the database.
        e.QuTitulosR->cancelUpdates();
        throw;
    }
    // Reached only after a successful commit: the mode is cleared and the form is emptied, as its
    // title no longer exists.
    e.Modo.clear();
    e.localizar(0);
}

}  // namespace kv::finance::receivables
