/*
 * Checks a payable title typed on the entry form and writes it, either as new titles or as an edit
 * of an existing one. Checking returns the first refusal with its message and the field to go to;
 * planning then builds the instalments, and the inclusion turns the confirmed ones into titles.
 * The form's row, its lines and the list of withheld taxes live in the shared PayableTitleEntry,
 * which these steps read and also change. Each of the two saves does its writing inside one unit
 * of work, and clears the tax list and the edit mode after the commit.
 */
#include "finance/payables/PayableTitleSave.h"

#include "common/BusinessLookups.h"
#include "db/Statement.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/MonthClosingChecks.h"
#include "db/UnitOfWork.h"
#include "finance/payables/PayableHeaderRules.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/titles/TitleEnteredBy.h"
#include "finance/receivables/AdvanceBalance.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "registries/BoundStatement.h"
#include "ui/TKvQuery.h"

#include <QSqlQuery>

#include <stdexcept>

namespace kv::finance::payables {

using receivables::Parcela;
using receivables::TIncluiContasApagar;

// Shown when the discount line of an edit cannot be written; its counterpart below stands in when
// the title service fails without giving an error text.
const char* const PayableTitleSave::kFalhaAlterar = "Não foi possível alterar este registro no momento.";
const char* const PayableTitleSave::kFalhaIncluir = "Não foi possível incluir este registro no momento.";

namespace {

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// The first text answers a month that is itself closed, the second a month that lies before the
// closing. They differ by one accent, so keep both constants when changing either.
const QString kMesFechado = u("Não é possível efetuar esta operação, mês já está fechado.");
const QString kMesFechadoAntes = u("Não é possível efetuar está operação, mês já está fechado.");

// First column of the first row, or a null QVariant when no row is found. Callers cannot tell a
// missing row from a null column, and the conversions they apply turn both into an empty text or
// 0.
QVariant primeiro(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = registries::executarComValores(sql, valores);
    return db::nextRow(q) ? q.value(0) : QVariant();
}

// A column of the company's configuration row, read afresh.
QVariant configuracao(const QString& coluna, const QString& empresa)
{
    // A column name cannot be a bound parameter, so it is put into the SQL text; the callers here
    // pass fixed names, and it must stay so. With several rows for a company, the one with the
    // lowest CO_REGISTRO counts.
    return primeiro(QStringLiteral("select first 1 %1 from CODIGOS where CECODEMP = :E order by CO_REGISTRO").arg(coluna),
                    {{QStringLiteral("E"), empresa.trimmed()}});
}

// The company the program is working in, which may differ from the company typed on the title. The
// account check and the expenses for an unpaid remainder go by this one.
QString empresaAtual()
{
    return configuracaoEmpresa().CECODEMP.trimmed();
}

Decimal dec(const db::DataSet& d, const char* campo)
{
    return d.field(QString::fromLatin1(campo)).asDecimal();
}
QString txt(const db::DataSet& d, const char* campo)
{
    return d.field(QString::fromLatin1(campo)).asString();
}
int inteiro(const db::DataSet& d, const char* campo)
{
    return int(d.field(QString::fromLatin1(campo)).asInteger());
}
// An empty column gives an invalid QDate, which is why the checks test isValid() before they
// compare dates.
QDate dia(const db::DataSet& d, const char* campo)
{
    return d.value(QString::fromLatin1(campo)).toDate();
}

// A settlement date shown: typed in its field, or put in the row (by an
// automatic-settlement type) after the field's text was read.
bool mostraBaixa(const db::DataSet& t, const SaveFields& c)
{
    return PayableHeaderRules::temData(c.dataBaixa) ||
           TIncluiContasApagar::dataDeBaixaValida(t.value(QStringLiteral("TI_DTABAIXA")).toDate());
}

Decimal centavos(const Decimal& v)
{
    return v.rounded(2);
}

// An expense of the expense table: its key, six-digit code and description.
struct Despesa {
    int registro = 0;
    QString codigo, descricao;
};
// A null or zero key means that no expense is configured, and a key without a row gives the same
// empty result. The code joins two parts of three digits: DS_COD1 = 7 and DS_COD2 = 12 give
// "007012".
std::optional<Despesa> despesa(const QVariant& registro)
{
    if (registro.isNull() || registro.toInt() == 0)
        return std::nullopt;
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select DS_REGISTRO, DS_COD1, DS_COD2, DS_DESC1 from DESPESAS where DS_REGISTRO = :D"),
        {{QStringLiteral("D"), registro.toInt()}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Despesa{q.value(0).toInt(),
                   QStringLiteral("%1%2").arg(q.value(1).toInt(), 3, 10, QLatin1Char('0')).arg(q.value(2).toInt(), 3, 10,
                                                                                             QLatin1Char('0')),
                   q.value(3).toString()};
}

// The item of the document the instalments share, with its withholding:
// the retention mark, the tax and, on a withholding line, the position (from
// 0) of the line it was withheld from, since the instalments number their
// lines afresh.
struct ItemDocumento {
    QString receita, descricao;
    Decimal valor;
    int despesa = 0;
    QString retencao;
    int imposto = 0;
    // -1 marks a line that was not withheld from another one.
    int origem = -1;
};

// Takes the lines out of the data set once, so that the same items can be written for each
// instalment. It moves the data set's current record and leaves it on the last line.
QList<ItemDocumento> itensDoDocumento(PayableTitleEntry& e)
{
    QList<ItemDocumento> l;
    QList<int> numeros;
    QList<int> origens;
    db::DataSet& i = *e.QuForTitItens;
    for (int r = 1; r <= i.recordCount(); ++r) {
        i.setRecNo(r);
        l << ItemDocumento{txt(i, "IT_RECEITA"), txt(i, "IT_DESCRICAO"), dec(i, "IT_VLRTOTAL"), inteiro(i, "DS_REGISTRO"),
                           txt(i, "RETENCAO").trimmed(), inteiro(i, "IP_REGISTRO"), -1};
        // Both lists run parallel to the items: position n holds the line's own number and the
        // number of the line it came from. They are resolved after the loop, since an origin may
        // stand further down.
        numeros << inteiro(i, "IT_REGISTRO");
        origens << inteiro(i, "IT_REGISTRO_ORIGEM");
    }
    for (int n = 0; n < l.size(); ++n)
        if (origens[n] != 0)
            l[n].origem = numeros.indexOf(origens[n]);
    return l;
}

// An instalment's share of a withheld tax: the whole tax when the instalment
// is worth the document, else in proportion to its value, to cents.
Decimal parteDoImposto(const Decimal& imposto, const Decimal& valorParcela, const Decimal& valorDocumento)
{
    // Compared as two-decimal text, so that differences below a cent still count as the whole
    // document and the tax is passed on untouched.
    if (valorParcela.toString(2) == valorDocumento.toString(2))
        return imposto;
    // Keeps the division below from dividing by zero; an instalment with a value against a
    // document worth nothing carries no tax.
    if (valorDocumento.isZero())
        return Decimal();
    // A tax of 30.00 on a document of 1000.00 gives an instalment of 250.00 a share of 7.50.
    // Multiplying before dividing leaves a single rounding, at the end.
    return (imposto * valorParcela).divided(valorDocumento, 2);
}

// A blank text is stored as null rather than as an empty string.
QVariant textoOuNulo(const QString& t)
{
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

// Turns a failure of the title service into an exception, so that the caller never reaches its
// commit. The service's own error text is preferred over the general one.
void falharSe(bool falhou, const TIncluiContasApagar& s)
{
    if (falhou)
        throw std::runtime_error(s.Erro.isEmpty() ? std::string(PayableTitleSave::kFalhaIncluir) : s.Erro.toStdString());
}

// The withheld-tax titles the lines worked out, one per row of the list,
// each pointing at the title it was withheld from, worth that title's share
// of the tax. A row that already has its title (an edit) has that title's
// value and dates brought up to date.
QList<int> gravarTitulosImposto(const TaxTitleList& impostos, int origem, const Decimal& valorTitulo,
                                const Decimal& valorDocumento)
{
    QList<int> chaves;
    // The loop works on a copy, so the amounts in the list stay whole. The inclusion passes the
    // same list once per instalment, and a share written back would be divided again for the next
    // one.
    for (TaxTitle t : impostos.linhas()) {
        t.valorTotal = parteDoImposto(t.valorTotal, valorTitulo, valorDocumento);
        int existente = t.tiRegistro.isNull() ? 0 : t.tiRegistro.toInt();
        // An edit works the taxes out again: the open tax title of the same
        // expense already generated from this title is brought up to date
        // rather than written a second time.
        if (existente == 0)
            existente = primeiro(QStringLiteral("select first 1 T.TI_REGISTRO from FORTITULOS T join FORTITITENS I on "
                                                "I.TI_REGISTRO = T.TI_REGISTRO where T.TI_ORIGEM = :O and "
                                                "T.TI_DTABAIXA is null and I.DS_REGISTRO = :D order by T.TI_REGISTRO"),
                                 {{QStringLiteral("O"), origem}, {QStringLiteral("D"), t.dsRegistro}})
                            .toInt();
        // An existing title keeps its key, supplier and number; amount, dates, guide type and
        // collection code are renewed, and its first line follows with the amount and the tax. The
        // `continue` keeps it from being written a second time below.
        if (existente > 0) {
            registries::executarComValores(
                QStringLiteral("update FORTITULOS set TI_VLRTITULO = :V, TI_VLRTOTAL = :V, TI_DTAVENCIMENTO = :Vc, "
                               "TI_DTAEMISSAO = :Em, FLG_TIPO_GUIAS = :G, IP_COD_RECOLHIMENTO = :C where "
                               "TI_REGISTRO = :T and TI_DTABAIXA is null"),
                {{QStringLiteral("V"), QVariant::fromValue(t.valorTotal)},
                 {QStringLiteral("Vc"), t.vencimento},
                 {QStringLiteral("Em"), t.emissao},
                 {QStringLiteral("G"), textoOuNulo(t.flgTipoGuias)},
                 {QStringLiteral("C"), textoOuNulo(t.ipCodRecolhimento)},
                 {QStringLiteral("T"), existente}});
            registries::executarComValores(
                QStringLiteral("update FORTITITENS set IT_VLRTOTAL = :V, IP_REGISTRO = :I where TI_REGISTRO = :T and "
                               "IT_REGISTRO = 1"),
                {{QStringLiteral("V"), QVariant::fromValue(t.valorTotal)},
                 {QStringLiteral("I"), t.ipRegistro != 0 ? QVariant(t.ipRegistro) : QVariant()},
                 {QStringLiteral("T"), existente}});
            chaves << existente;
            continue;
        }
        TIncluiContasApagar s;
        s.Registro = 0;
        s.Empresa = t.cecodemp;
        s.Fornecedor = t.cfcodigo;
        s.Portador = t.nomeFor;
        // Falls back on the supplier's registered name when the tax row carries no holder; if the
        // supplier is not found either, the holder stays empty.
        if (s.Portador.isEmpty())
            if (auto f = PayableTitleLookups::fornecedor(t.cfcodigo))
                s.Portador = f->razao;
        s.Tipo = t.tipo.toInt();
        s.Conta = t.conta.toInt();
        s.DataEmissao = t.emissao;
        s.DataVencimento = t.vencimento;
        s.Parcela = 1;
        s.TotalParcelas = 1;
        s.ValorTitulo = t.valorTotal;
        s.ValorTotal = t.valorTotal;
        s.Baixado = QStringLiteral("N");
        s.Pendente = QStringLiteral("N");
        s.Antecipacao = QStringLiteral("N");
        s.Utilizacao = QStringLiteral("N");
        s.TipoGuias = t.flgTipoGuias.trimmed();
        s.CodigoRecolhimento = t.ipCodRecolhimento.trimmed();
        // The title's fields must be filled before this call, and the line's fields after it and
        // before IncluirItem; Gravar comes last.
        s.MontarTitulo();
        s.Item = 1;
        s.ItemImposto = t.ipRegistro;
        s.ItemDespesa = t.dsCodigo;
        s.ItemRegistroDespesa = t.dsRegistro;
        s.ItemDescricao = t.dsDesc1;
        // ValorTotal serves twice: as the total of the title before MontarTitulo and as the amount
        // of the line before IncluirItem. Here both are the tax share.
        s.ValorTotal = t.valorTotal;
        s.IncluirItem();
        falharSe(!s.Gravar(), s);
        // The new title's key is known only after Gravar, so the link to its origin is written
        // separately. TI_ORIGEM is also what the search above goes by when a later edit looks for
        // this tax title.
        registries::executarComValores(
            QStringLiteral("update FORTITULOS set TI_ORIGEM = :O, FO_ORIGEM = :F where TI_REGISTRO = :T"),
            {{QStringLiteral("O"), origem}, {QStringLiteral("F"), t.foOrigem}, {QStringLiteral("T"), s.Titulo}});
        chaves << s.Titulo;
    }
    return chaves;
}

}  // namespace

// The amount carried by a typed barcode line. Zero means there is nothing to compare (a blank
// line, or one too short to reach the amount); no value at all means that the amount's characters
// are not digits.
std::optional<Decimal> PayableTitleSave::valorCodigoBarras(const QString& linha)
{
    const QString l = linha.trimmed();
    if (l.isEmpty())
        return Decimal();
    // In a line of 48 characters the amount is split by the character at position 11, which is
    // skipped: seven characters before it and four after. Other lengths take up to ten characters
    // from position 37, so a line of 37 characters or fewer gives none.
    const QString digitos = l.size() == 48 ? l.mid(4, 7) + l.mid(12, 4) : l.mid(37, 10);
    if (digitos.isEmpty())
        return Decimal();
    // QChar::isDigit also accepts the digits of other scripts, hence the second test that limits
    // them to ASCII.
    for (QChar c : digitos)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
    // The digits count cents: "0000012345" gives 123.45.
    return Decimal::fromString(digitos).divided(Decimal(100), 2);
}

// Runs the checks in a fixed order and returns the first refusal, or nothing when the title may be
// saved. It also fills the row on the way (instalment, type, automatic settlement, supplier), and
// later checks read those values, so moving a step can change what another one sees.
// Caixa::Nenhuma marks a stop without a message, used for an unknown type and for a question
// answered with no.
std::optional<SaveRefusal> PayableTitleSave::verificar(PayableTitleEntry& e, const SaveFields& c,
                                                       const SaveQuestion& perguntar)
{
    db::DataSet& t = *e.QuPagarTit;
    if (!t.isEditing())
        t.edit();
    // The typed instalment text is split into number and total and put in the row before the first
    // check, so the row holds them even when the title is refused.
    const auto parcela = PayableHeaderRules::lerParcela(c.parcela);
    t.setValue(QStringLiteral("TI_PARCELA"), parcela.parcela);
    t.setValue(QStringLiteral("TI_PARCELATOTAL"), parcela.total);
    e.RetencaoAtiva = false;
    e.sairDasLinhas();

    using Caixa = SaveRefusal::Caixa;
    const QString empresa = c.empresa.trimmed();
    const bool temTipo = !c.tipo.trimmed().isEmpty();
    // codTipo gives 0 both for a blank code and for an unknown one; temTipo keeps the two apart,
    // so that a blank type passes and an unknown one stops.
    const int tipoRegistro = temTipo ? PayableTitleLookups::codTipo(c.tipo, empresa) : 0;
    // 4. An unknown type stops silently on its field.
    if (temTipo && tipoRegistro == 0)
        return SaveRefusal{{}, QStringLiteral("EdTp_Codigo"), Caixa::Nenhuma};
    if (temTipo)
        t.setValue(QStringLiteral("TP_REGISTRO"), tipoRegistro);
    // 5.
    if (c.fornecedor.trimmed().isEmpty() && inteiro(t, "CT_REGISTRO") < 1)
        return SaveRefusal{u("É necessário informar o Fornecedor."), QStringLiteral("MaFo_Reduzido")};
    const QDate emissao = dia(t, "TI_DTAEMISSAO");
    const QDate vencimento = dia(t, "TI_DTAVENCIMENTO");
    // 6. Only while the title is not settled yet.
    const bool inserindo = t.state() == db::DataSet::State::Insert || e.ModoEdicao == QLatin1String("I");
    // A title already settled skips this block, so its due month may be closed without stopping an
    // edit. A new title goes through it whatever its mark says.
    if (inserindo || txt(t, "TI_BAIXADO") != QLatin1String("S")) {
        const auto tipo = tipoRegistro ? PayableTitleLookups::tipo(tipoRegistro) : std::nullopt;
        if (tipo && tipo->baixaAutomatica) {
            // An automatic type settles the title in full on its due date. These values go into
            // the row, not into the form's field, which is the second case that mostraBaixa looks
            // for.
            t.setValue(QStringLiteral("TI_VLRBAIXADO"), dec(t, "TI_VLRTITULO"));
            t.setValue(QStringLiteral("TI_DTABAIXA"), vencimento.isValid() ? QVariant(vencimento) : QVariant());
            t.setValue(QStringLiteral("TI_BAIXADO"), QStringLiteral("S"));
            // A settled title needs a bank account; 0 or an empty column stops here.
            const int conta = inteiro(t, "CT_REGISTRO");
            if (conta < 1)
                return SaveRefusal{u("É necessário informar a conta."), QStringLiteral("MaCt_Codigo")};
            // An account of another company is allowed, but the user has to confirm it. An account
            // without a row gives an empty company, which also leads to the question unless the
            // active company is blank.
            const QVariant daEmpresa = primeiro(
                QStringLiteral("select CECODEMP from CONTAS where CT_REGISTRO = :C"), {{QStringLiteral("C"), conta}});
            if (daEmpresa.toString().trimmed() != empresaAtual()
                && !perguntar(u("         #                      Atenção                   #\n\n\rConta selecionada não "
                                "pertence à empresa ATIVA!\r\rDeseja Continuar?")))
                return SaveRefusal{{}, QStringLiteral("MaCt_Codigo"), Caixa::Nenhuma};
        }
        if (vencimento.isValid() && MesFechadoFinanceiro(vencimento.month(), vencimento.year()))
            return SaveRefusal{kMesFechado, QStringLiteral("DBEdTI_DTAVENCIMENTO")};
    }
    // 7-9.
    if (emissao.isValid() && MesFechadoFinanceiro(emissao.month(), emissao.year()))
        return SaveRefusal{kMesFechado, QStringLiteral("DBEdTI_DTAEMISSAO")};
    // Unlike the test of the due month above, the checks against earlier months apply to settled
    // titles too.
    if (emissao.isValid() && MesAnteriorAoFechamento(emissao.month(), emissao.year()))
        return SaveRefusal{kMesFechadoAntes, QStringLiteral("DBEdTI_DTAEMISSAO")};
    if (vencimento.isValid() && MesAnteriorAoFechamento(vencimento.month(), vencimento.year()))
        return SaveRefusal{kMesFechadoAntes, QStringLiteral("DBEdTI_DTAVENCIMENTO")};
    // 10-12.
    if (e.QuForTitItens->isEmpty())
        return SaveRefusal{u("É necessário especificar pelo menos 1 item."), QStringLiteral("DBGrid2")};
    // A title owes something: its lines may not add up to nothing or less.
    if (dec(t, "TI_VLRTITULO").sign() <= 0)
        return SaveRefusal{u("O valor do título deve ser maior que zero."), QStringLiteral("DBGrid2")};
    // Covers a supplier text that was typed but did not lead to a supplier in the row; a blank
    // text is caught separately by step 14.
    if (t.field(QStringLiteral("CFCODIGO")).isNull() || inteiro(t, "CFCODIGO") == 0)
        return SaveRefusal{u("Fornecedor não encontrado"), QStringLiteral("MaFo_Reduzido")};
    const QVariant existe = primeiro(QStringLiteral("select CFCODIGO from FORNECEDORES where CFCODIGO = :F"),
                                     {{QStringLiteral("F"), inteiro(t, "CFCODIGO")}});
    t.setValue(QStringLiteral("CFCODIGO"), existe);
    // 13-14.
    if (empresa.isEmpty())
        return SaveRefusal{u("Empresa inválida."), QStringLiteral("Edt_Empresa"), Caixa::Erro};
    // Step 5 lets a title without a supplier text through when it has a bank account; this one
    // stops it regardless of the account.
    if (c.fornecedor.trimmed().isEmpty())
        return SaveRefusal{u("Favor Preencher o Campo Fornecedor."), QStringLiteral("MaFo_Reduzido"), Caixa::Erro};
    // 15-17.
    if (vencimento.isValid() && emissao.isValid() && vencimento < emissao)
        return SaveRefusal{u("Data de Vencimento Incompatível com a data de Emissão."),
                           QStringLiteral("DBEdTI_DTAVENCIMENTO")};
    // Applies when a settlement date was typed in the field. A date set by an automatic type
    // equals the due date, which the check above has already compared with the issue date.
    if (PayableHeaderRules::temData(c.dataBaixa) && emissao.isValid() && dia(t, "TI_DTABAIXA").isValid() && emissao > dia(t, "TI_DTABAIXA"))
        return SaveRefusal{u("Data de emissão esta maior que a data da baixa."), QStringLiteral("DBEdTI_DTABAIXA")};
    if (emissao.isValid() && DataMuitoAntiga(10, emissao))
        return SaveRefusal{u("Data de Emissão Inválida."), QStringLiteral("DBEdTI_DTAEMISSAO")};
    if (vencimento.isValid() && DataMuitoAntiga(10, vencimento))
        return SaveRefusal{u("Data de Vencimento Inválida."), QStringLiteral("DBEdTI_DTAVENCIMENTO")};
    // 18. A line whose value characters are not digits says so on its field.
    const QString barra = txt(t, "TI_CODBARRA");
    if (!barra.trimmed().isEmpty()) {
        // Three results matter: no value refuses the title, zero passes without comparison, and an
        // amount is compared with the title's value.
        const auto valor = valorCodigoBarras(barra);
        if (!valor)
            return SaveRefusal{u("O valor do código de barras contém caracteres que não são números."),
                               QStringLiteral("dbedBarra")};
        // The comparison depends on a setting of the title's company. The conditions are tested
        // from left to right, so the user is asked only when the setting is on and the amounts
        // really differ.
        if (configuracao(QStringLiteral("CO_VALCODBARRA"), empresa).toString() == QLatin1String("S")
            && !valor->isZero() && *valor != dec(t, "TI_VLRTITULO")
            && !perguntar(u("O valor do titulo não confere com o código de barras. \r Deseja lançar mesmo assim ?")))
            return SaveRefusal{{}, QStringLiteral("dbedBarra"), Caixa::Nenhuma};
    }
    // 19-20.
    if (temTipo) {
        QSqlQuery q = registries::executarComValores(
            QStringLiteral("select TP_VLRINCIAL, TP_VLRFINAL, TP_PAGAMENTO from TIPOS where TP_REGISTRO = :T"),
            {{QStringLiteral("T"), tipoRegistro}});
        if (db::nextRow(q)) {
            // The range applies only when both of its ends are filled. The ends themselves are
            // outside it: with 100.00 and 500.00, a title of 100.00 is refused and one of 100.01
            // passes. The values are brought to cents first, so that smaller fractions do not
            // decide.
            if (!q.value(0).isNull() && !q.value(1).isNull()) {
                const Decimal valor = centavos(dec(t, "TI_VLRTITULO"));
                const Decimal de = Decimal::fromString(q.value(0).toString()).rounded(2);
                const Decimal ate = Decimal::fromString(q.value(1).toString()).rounded(2);
                if (!(valor > de && valor < ate))
                    return SaveRefusal{u("O Valor do titulo é maior que a faixa permitida do Tipo!!!"), {}, Caixa::Aviso};
            }
            const QString pagamento = q.value(2).toString().trimmed();
            // These two payment kinds require the supplier's bank account on the title; the others
            // skip the check.
            if (pagamento == QLatin1String("2") || pagamento == QLatin1String("3")) {
                if (c.contaCedente.trimmed().isEmpty())
                    return SaveRefusal{u("A Conta do Cedente deve ser informada!!!"), QStringLiteral("edtCotaCedente"),
                                       Caixa::Aviso};
                const auto conta = PayableTitleLookups::contaFornecedor(c.contaCedente, inteiro(t, "CFCODIGO"));
                if (conta && conta->conta.trimmed().isEmpty())
                    return SaveRefusal{u("Conta do Cedente inválido!!!"), QStringLiteral("edtCotaCedente"), Caixa::Aviso};
            }
        }
    }
    return std::nullopt;
}

// The lines of a stored title in the order of their numbers; a title without lines gives an empty
// list.
QList<ExistingTitleLine> PayableTitleSave::linhasDoLancamento(int registro)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("Select * From FORTITITENS Where TI_REGISTRO = :TI_REGISTRO order by IT_REGISTRO"),
        {{QStringLiteral("TI_REGISTRO"), registro}});
    QList<ExistingTitleLine> linhas;
    while (db::nextRow(q))
        linhas.append({q.value(QStringLiteral("IT_RECEITA")).toString(), q.value(QStringLiteral("IT_DESCRICAO")).toString(),
                       Decimal::fromString(q.value(QStringLiteral("IT_VLRTOTAL")).toString())});
    return linhas;
}

// Finds titles with the same document number and due date, whichever supplier they belong to. The
// title's own key is left out, so that an edit does not report itself; the join also drops titles
// whose supplier has no row.
QList<ExistingTitle> PayableTitleSave::lancamentosExistentes(const QString& documento, const QDate& vencimento,
                                                             int proprio)
{
    QList<ExistingTitle> l;
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select T.CFCODIGO, T.TI_DUPLICATA, T.TI_DTAEMISSAO, T.TI_DTAVENCIMENTO, F.FO_RAZAO, "
                       "T.TI_REGISTRO from FORTITULOS T, FORNECEDORES F where T.CFCODIGO = F.CFCODIGO and "
                       "T.TI_DUPLICATA = :Documento and T.TI_DTAVENCIMENTO = :DataVencimento and "
                       "T.TI_REGISTRO <> :ProprioLancamento order by T.TI_REGISTRO"),
        {{QStringLiteral("Documento"), documento},
         {QStringLiteral("DataVencimento"), vencimento},
         {QStringLiteral("ProprioLancamento"), proprio}});
    while (db::nextRow(q))
        l << ExistingTitle{q.value(5).toInt(), q.value(0).toInt(), q.value(4).toString(), q.value(1).toString(),
                           q.value(2).toDate(), q.value(3).toDate()};
    return l;
}

QString PayableTitleSave::tituloDuplicados(int quantidade)
{
    if (quantidade == 1)
        return u("Foi encontrado 1 lançamento com os mesmos dados abaixo relacionados:");
    return u("Foram encontrados %1 lançamentos com os mesmos dados abaixo relacionados:").arg(quantidade);
}

// Decides whether a change to a title entered by someone else needs authorisation. A user with one
// of the three rights never needs it, nor does the one who entered the title, nor a title with no
// recorded user (0). Otherwise a changed header value or an added expense asks for it.
bool PayableTitleSave::precisaAutorizacao(const QStringList& antes, const QStringList& agora,
                                          const QStringList& despesasAntes, const QStringList& despesasAgora,
                                          int usuarioLancamento, const TitleUser& usuario)
{
    if (usuario.alteraDeTerceiros || usuario.supervisor || usuario.naoSolicitar)
        return false;
    if (usuarioLancamento == 0 || usuarioLancamento == usuario.id)
        return false;
    bool mudou = antes != agora;
    // Only expenses that were not there before count: going from A, B to A, C needs authorisation
    // because of C, while going from A, B to A alone does not. The order of the expenses plays no
    // part.
    for (const QString& d : despesasAgora)
        if (!despesasAntes.contains(d))
            mudou = true;
    return mudou;
}

// The header as a list of texts, meant to be compared position by position, so the order must be
// the same each time. Missing notes count as empty texts, which keeps the length fixed, and
// amounts are written with two decimals, so that 10.5 and 10.50 compare as equal.
QStringList PayableTitleSave::valoresDoCabecalho(const PayableTitleEntry& e, const SaveFields& c)
{
    const db::DataSet& t = *e.QuPagarTit;
    QStringList l{c.empresa.trimmed(), c.fornecedor.trimmed(), t.field(QStringLiteral("DE_REGISTRO")).asString(),
                  dia(t, "TI_DTAEMISSAO").toString(Qt::ISODate), dia(t, "TI_DTAVENCIMENTO").toString(Qt::ISODate),
                  txt(t, "TI_DUPLICATA"), c.parcela.trimmed(), c.tipo.trimmed(),
                  t.field(QStringLiteral("CT_REGISTRO")).asString()};
    for (int i = 0; i < 4; ++i)
        l << c.observacao.value(i);
    l << txt(t, "TI_PORTADOR");
    for (const char* v : {"TI_VLRTOTAL", "TI_VLRJUROS", "TI_VLRMULTA", "TI_VLRDESCONTO", "TI_VLRTITULO"})
        l << dec(t, v).toString(2);
    return l;
}

// True when a settlement date is shown, less was paid than the title is worth and the row is not
// marked as settled. Ask before prepararLinha, which sets that mark whenever a settlement date is
// shown and would make the answer false.
bool PayableTitleSave::baixaParcial(const PayableTitleEntry& e, const SaveFields& c)
{
    const db::DataSet& t = *e.QuPagarTit;
    return mostraBaixa(t, c) && dec(t, "TI_VLRTITULO") > dec(t, "TI_VLRBAIXADO")
           && txt(t, "TI_BAIXADO") != QLatin1String("S");
}

// Puts into the row what the form holds outside it, together with the marks that follow from the
// user's choice about an unpaid part.
void PayableTitleSave::prepararLinha(PayableTitleEntry& e, const SaveFields& c, const PartialSettlementChoice& escolha)
{
    db::DataSet& t = *e.QuPagarTit;
    if (!t.isEditing())
        t.edit();
    for (int i = 0; i < 4; ++i) {
        // Each note is cut to 40 characters, and an empty one is stored as null. The columns are
        // numbered from 1 while the list starts at 0.
        const QString linha = c.observacao.value(i).left(40);
        t.setValue(QStringLiteral("TI_OBSERVACAO%1").arg(i + 1), linha.isEmpty() ? QVariant() : QVariant(linha));
    }
    e.QuPagarTit->Codigo = txt(t, "TI_DUPLICATA");
    t.setValue(QStringLiteral("TI_PENDENTE"), escolha.comoTitulo ? QStringLiteral("S") : QStringLiteral("N"));
    t.setValue(QStringLiteral("TI_BAIXADO"), mostraBaixa(t, c) ? QStringLiteral("S") : QStringLiteral("N"));
}

// Builds the instalments for the user to confirm and writes nothing to the database. When the
// result carries a refusal, the plan in it has not been filled.
PayableTitleSave::PlanoInclusao PayableTitleSave::planoDaInclusao(const PayableTitleEntry& e, const SaveFields& c,
                                                                  bool baixaAutomatica)
{
    PlanoInclusao r;
    const db::DataSet& t = *e.QuPagarTit;
    const QDate vencimento = dia(t, "TI_DTAVENCIMENTO");
    if (!vencimento.isValid()) {
        r.recusa = SaveRefusal{u("Data Inicial inválida."), QStringLiteral("DBEdTI_DTAVENCIMENTO"),
                               SaveRefusal::Caixa::Atencao};
        return r;
    }
    const auto parcela = PayableHeaderRules::lerParcela(c.parcela);
    r.documentoFornecedor = PayableTitleLookups::cnpjFornecedor(c.fornecedor, c.empresa.trimmed());
    // Without a CNPJ or CPF no advance can be looked up, so the balance is taken as zero.
    r.saldoAdiantamento = r.documentoFornecedor.trimmed().isEmpty()
                              ? Decimal()
                              : receivables::AdvanceBalance::saldo(c.empresa.trimmed(), r.documentoFornecedor,
                                                                   QStringLiteral("F"));
    receivables::InstalmentPlan& p = r.plano;
    p = receivables::InstalmentPlan(QStringLiteral("F"), baixaAutomatica);
    p.DataInicial = vencimento;
    p.ParcelaInicial = parcela.parcela;
    p.QtdParcelas = parcela.total;
    p.DiasIntervalo = 30;
    // The value typed is that of one instalment, so the plan's total is a multiple of it: 100.00
    // in 3 instalments makes 300.00.
    p.ValorTotal = dec(t, "TI_VLRTITULO") * qint64(parcela.total);
    p.FormaPagto = 0;
    p.PrimeiraSemBaixa = false;
    p.NumeroDocumento = txt(t, "TI_DUPLICATA");
    // The suffix is numeric unless the setting says "1"; a company without a configuration row
    // therefore gets numeric suffixes.
    p.sufixoNumerico = configuracao(QStringLiteral("CO_DEFAULT_TIPO_SUFIXO"), c.empresa).toString().trimmed()
                       != QLatin1String("1");
    // These calls come last because the plan's dates, counts and values must be in place before
    // the instalments are generated.
    p.CalcularDataInicial();
    p.GerarParcelas();
    // The dialog is left out when there is nothing to decide: no instalments, or a single one
    // without an advance balance to use.
    r.mostrarDialogo = !(parcela.total < 1 || (parcela.total == 1 && r.saldoAdiantamento.isZero()));
    return r;
}

// Builds the document number of one instalment. With completion on, "123" becomes "000000123";
// with separator "/" and instalment text "1", a split title gets "000000123/1". A blank number
// stays empty.
QString PayableTitleSave::numeroDocumento(const QString& digitado, bool completar, bool dividido, bool sufixo,
                                          const QString& separador, const QString& sufixoParcela)
{
    const QString d = digitado.trimmed();
    if (d.isEmpty())
        return {};
    // A number that does not begin with a digit is returned exactly as typed, with neither zeros
    // nor a suffix. Only the first character is looked at.
    if (!(d.at(0) >= QLatin1Char('0') && d.at(0) <= QLatin1Char('9')))
        return digitado;
    QString b = d;
    // Completion fixes the length at nine: shorter numbers are filled with zeros on the left,
    // longer ones keep their first nine characters.
    if (completar)
        b = d.size() >= 9 ? d.left(9) : d.rightJustified(9, QLatin1Char('0'));
    if (dividido && sufixo)
        return b + separador + sufixoParcela;
    return b;
}

// Shares an instalment's value among the document's lines by percentage. When the instalment is
// worth the document, the lines keep their own amounts and no rounding takes place.
QList<Decimal> PayableTitleSave::partesOrdinarias(const QList<Decimal>& itens, const Decimal& total,
                                                  const Decimal& valor)
{
    QList<Decimal> l;
    const bool igual = valor.toString(2) == total.toString(2);
    for (const Decimal& i : itens) {
        if (igual)
            l << i;
        else if (total.isZero())
            l << Decimal();
        else
            l << (valor * (i * Decimal(100)).divided(total, 2)).divided(Decimal(100), 8);
    }
    return l;
}

// Shares a value among the lines so that the shares add up to it to the cent, which the ordinary
// shares do not ensure. No lines give an empty list.
QList<Decimal> PayableTitleSave::partesAjustadas(const QList<Decimal>& itens, const Decimal& total,
                                                 const Decimal& valor)
{
    QList<Decimal> l;
    // A single line takes the whole value, whatever the total says, and without rounding.
    if (itens.size() == 1)
        return {valor};
    Decimal soma;
    for (int n = 0; n < itens.size(); ++n) {
        // The last line takes what the others left. A value of 10.00 over three equal lines gives
        // 3.33, 3.33 and 3.34. With a total of zero the earlier lines get nothing and the last one
        // gets everything.
        if (n == itens.size() - 1) {
            l << centavos(valor - soma);
            break;
        }
        const Decimal p = total.isZero() ? Decimal() : (itens[n] * Decimal(100)).divided(total, 2);
        const Decimal parte = (valor * p).divided(Decimal(100), 2);
        soma += parte;
        l << parte;
    }
    return l;
}

// Writes the confirmed instalments in two passes: first a title for what is still owed on each,
// then settled titles for the parts paid from the supplier's advance. The second pass points at
// the first title of the first pass, so the order matters. A failure leaves by exception before
// the commit.
InclusionResult PayableTitleSave::gravarInclusao(PayableTitleEntry& e, const SaveFields& c,
                                                 const ConfirmedInstalments& parcelas)
{
    InclusionResult r;
    db::DataSet& t = *e.QuPagarTit;
    const QString empresa = c.empresa.trimmed();
    const QList<ItemDocumento> itens = itensDoDocumento(e);
    QList<Decimal> valores;
    for (const ItemDocumento& i : itens)
        valores << i.valor;
    const Decimal totalDocumento = dec(t, "TI_VLRTITULO");
    const int n = PayableHeaderRules::lerParcela(c.parcela).total;
    const bool completar = configuracao(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO"), empresa).toString()
                           == QLatin1String("S");
    QString separador = configuracao(QStringLiteral("CO_CARACTER_SUFIXO"), empresa).toString();
    // A single instalment also counts as split when there is an advance balance, because using
    // that balance can turn it into several titles.
    const bool dividido = n > 1 || (n == 1 && !parcelas.saldoAdiantamento.isZero());
    const QString digitado = txt(t, "TI_DUPLICATA");
    const QDate emissao = dia(t, "TI_DTAEMISSAO");
    QString portador;
    if (auto f = PayableTitleLookups::fornecedor(inteiro(t, "CFCODIGO")))
        portador = f->razao;

    QList<Parcela> linhas = parcelas.plano.parcelas;
    // The first and last titles reported are those of the lowest and highest instalment written,
    // hence the sorting. It is stable, so instalments with the same number keep the order of the
    // plan.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Parcela& a, const Parcela& b) { return a.TI_PARCELA < b.TI_PARCELA; });

    db::UnitOfWork unidade;
    TIncluiContasApagar s;
    // One service object is used for all the titles, so this sets again the fields the two passes
    // share. Dates, amounts and settlement marks differ between the passes and must be set after
    // this call and before `gravar`.
    auto preencher = [&](const Parcela& p) {
        s.Registro = 0;
        s.Empresa = empresa;
        s.Fornecedor = inteiro(t, "CFCODIGO");
        s.Tipo = inteiro(t, "TP_REGISTRO");
        s.CentroCusto = inteiro(t, "DE_REGISTRO");
        s.Conta = inteiro(t, "CT_REGISTRO");
        s.NotaFiscal = inteiro(t, "NF_REGISTRO");
        s.Portador = portador;
        s.DataEmissao = emissao;
        s.Duplicata = numeroDocumento(digitado, completar, dividido, parcelas.plano.sufixo, separador, p.PARCELA_STR);
        s.Parcela = p.TI_PARCELA;
        s.Cheque = txt(t, "TI_CHEQUE");
        s.Observacao1 = txt(t, "TI_OBSERVACAO1");
        s.Observacao2 = txt(t, "TI_OBSERVACAO2");
        s.Observacao3 = txt(t, "TI_OBSERVACAO3");
        s.Observacao4 = txt(t, "TI_OBSERVACAO4");
        s.Pendente = QStringLiteral("N");
        s.ValorOriginal = Decimal();
        s.OrdemCompra = 0;
        s.EntradaAvulsa = 0;
    };
    // Writes the title prepared in `s` with its lines and returns its key. The shares must follow
    // the order of the items, since they are matched by position.
    auto gravar = [&](const QList<Decimal>& partes) {
        s.MontarTitulo();
        for (int i = 0; i < itens.size(); ++i) {
            s.Item = i + 1;
            s.ItemDespesa = itens[i].receita;
            s.ItemDescricao = itens[i].descricao;
            s.ItemRegistroDespesa = itens[i].despesa;
            s.ItemRetencao = itens[i].retencao;
            s.ItemImposto = itens[i].imposto;
            s.ItemOrigem = itens[i].origem >= 0 ? itens[i].origem + 1 : 0;
            // ValorTotal held the title's total until MontarTitulo; from here on it carries the
            // amount of the current line.
            s.ValorTotal = partes.value(i);
            s.IncluirItem();
        }
        falharSe(!s.Gravar(), s);
        // Who entered the title, which the title service leaves to its callers.
        titles::registrarLancamento(QStringLiteral("FORTITULOS"), s.Titulo, e.usuario);
        r.titulos << s.Titulo;
        return s.Titulo;
    };
    int qtdUtilizacao = 0;
    for (const Parcela& p : linhas) {
        // Instalments that use the advance are counted before the skip below, because the count
        // becomes the number of instalments of the titles in the second pass.
        const bool usa = p.FLG_UTILIZACAO == QLatin1String("S");
        if (usa)
            ++qtdUtilizacao;
        // When nothing remains to be paid after the advance, the instalment gets no title here and
        // appears in the second pass alone.
        const Decimal a = centavos(p.VALOR_ATUAL());
        if (usa && a.sign() <= 0)
            continue;
        preencher(p);
        s.DataVencimento = p.TI_DTAVENCIMENTO;
        s.TotalParcelas = n;
        s.Antecipacao = c.adiantamento ? QStringLiteral("S") : QStringLiteral("N");
        s.Utilizacao = parcelas.utilizarSaldo ? QStringLiteral("S") : QStringLiteral("N");
        s.TituloPai = 0;
        s.TituloPaiSaldo = 0;
        // An instalment that uses the advance is left open here with its remaining value; its
        // settled part is written in the second pass.
        const bool baixar = !usa && p.TI_BAIXADO == QLatin1String("S");
        s.ValorTitulo = usa ? a : p.TI_VLRTITULO;
        s.ValorTotal = s.ValorTitulo;
        s.ValorBaixado = baixar ? p.TI_VLRTITULO : Decimal();
        s.DataBaixa = baixar ? dia(t, "TI_DTABAIXA") : QDate();
        s.Baixado = baixar ? txt(t, "TI_BAIXADO") : QStringLiteral("N");
        if (s.Baixado.isEmpty())
            s.Baixado = QStringLiteral("N");
        // Kept before the title is written, so that the tax share below goes by this title's
        // value.
        const Decimal valorParcela = s.ValorTitulo;
        // A remainder after an advance is shared so that the lines add up exactly to it; an
        // ordinary instalment uses the plain percentages.
        const int chave = gravar(usa ? partesAjustadas(valores, totalDocumento, a)
                                     : partesOrdinarias(valores, totalDocumento, p.TI_VLRTITULO));
        if (r.primeiroTitulo == 0)
            r.primeiroTitulo = chave;
        r.ultimoTitulo = chave;
        // Each instalment withholds its own share: its tax titles point at it,
        // so that deleting the instalment takes exactly them.
        r.titulosImposto << gravarTitulosImposto(e.MemImpostos, chave, valorParcela, totalDocumento);
    }
    for (const Parcela& p : linhas) {
        if (p.FLG_UTILIZACAO != QLatin1String("S"))
            continue;
        const Decimal usado = p.VALOR_UTILIZADO;
        int anterior = 0;
        // A used amount above zero gives two settled titles, the second pointing at the first
        // through TituloPaiSaldo; otherwise one title is written. Both are dated with the issue
        // date.
        for (int vez = 0; vez < (usado.sign() > 0 ? 2 : 1); ++vez) {
            preencher(p);
            s.DataVencimento = emissao;
            s.DataBaixa = emissao;
            s.TotalParcelas = qtdUtilizacao;
            s.ValorTitulo = usado;
            s.ValorTotal = usado;
            s.ValorBaixado = usado;
            s.Baixado = QStringLiteral("S");
            s.Antecipacao = QStringLiteral("N");
            s.Utilizacao = QStringLiteral("S");
            s.TituloPai = r.primeiroTitulo;
            s.TituloPaiSaldo = anterior;
            anterior = gravar(partesAjustadas(valores, totalDocumento, usado));
        }
    }
    // If the advance covered everything, the first pass wrote no title, so the last one of the
    // second pass is used to place the form.
    if (r.ultimoTitulo == 0 && !r.titulos.isEmpty())
        r.ultimoTitulo = r.titulos.last();
    // The mode must be read before it is cleared below, and the apportionment is written before
    // the commit so that it belongs to the same unit.
    if (e.ModoEdicao == QLatin1String("I") && r.ultimoTitulo > 0)
        e.gravarRateio(r.ultimoTitulo, empresa);
    unidade.commit();
    // Cleared only after the commit: if writing fails, the taxes and the mode are still there for
    // another try.
    e.MemImpostos.clear();
    e.ModoEdicao.clear();
    if (r.ultimoTitulo > 0) {
        e.RegistroAtual = r.ultimoTitulo;
        e.empresa = empresa;
        e.localizar(r.ultimoTitulo);
    }
    return r;
}

// True means that the save may go on. A title with a cost centre in its header needs no
// apportionment and is not questioned.
bool PayableTitleSave::confirmarSemRateio(const PayableTitleEntry& e, const SaveQuestion& perguntar)
{
    if (!e.QuPagarTit->field(QStringLiteral("DE_REGISTRO")).isNull() && inteiro(*e.QuPagarTit, "DE_REGISTRO") > 0)
        return true;
    db::DataSet& i = *e.QuForTitItens;
    for (int r = 1; r <= i.recordCount(); ++r) {
        i.setRecNo(r);
        const QVariant usa = primeiro(QStringLiteral("select DS_FLGUSARATEIOCC from DESPESAS where DS_REGISTRO = :D"),
                                      {{QStringLiteral("D"), inteiro(i, "DS_REGISTRO")}});
        // The first marked line without an apportionment raises the question, and the answer holds
        // for the whole title, so the user is asked at most once.
        if (usa.toString() == QLatin1String("S") && !e.linhaTemRateio(inteiro(i, "IT_REGISTRO")))
            return perguntar(u("Atenção! Este título está marcado para ser Rateado. Deseja gravar sem fazer o Rateio?"));
    }
    return true;
}

// Saves an edited title with its settlement, its tax titles and what the user chose for an unpaid
// part: a discount line or a new open title. The steps share one unit of work. On failure the form
// returns to editing and the exception goes on to the caller.
int PayableTitleSave::gravarEdicao(PayableTitleEntry& e, const SaveFields& c, const PartialSettlementChoice& escolha)
{
    db::DataSet& t = *e.QuPagarTit;
    const QString empresa = c.empresa.trimmed();
    // Worked out once at the start, so that the later steps agree on it even though the row
    // changes in between.
    const bool baixaMostrada = mostraBaixa(t, c);
    int chave = 0;
    int linhaDesconto = 0;
    try {
        db::UnitOfWork unidade;
        if (!t.isEditing())
            t.edit();
        if (txt(t, "CECODEMP").trimmed() != empresa && !empresa.isEmpty())
            t.setValue(QStringLiteral("CECODEMP"), empresa);
        // Read before the discount line is added, since that line lowers the title's value. For a
        // title of 100.00 with 80.00 paid, the difference of 20.00 must come from these amounts.
        const Decimal valorAntes = dec(t, "TI_VLRTITULO");
        const Decimal pago = dec(t, "TI_VLRBAIXADO");
        // The unpaid part as a discount line: its line events lower the
        // title to what was paid.
        if (baixaMostrada && escolha.verificada && escolha.comoDesconto) {
            const auto d = despesa(configuracao(QStringLiteral("CO_DESDESPESA"), empresaAtual()));
            if (e.novaLinha()) {
                db::DataSet& i = *e.QuForTitItens;
                if (d) {
                    i.setValue(QStringLiteral("DS_REGISTRO"), d->registro);
                    i.setValue(QStringLiteral("IT_RECEITA"), d->codigo);
                    i.setValue(QStringLiteral("IT_DESCRICAO"), d->descricao);
                }
                e.definirValor(valorAntes - pago);
                // Noted before the line is written, so that the handler below can also remove it
                // when the writing itself fails.
                linhaDesconto = inteiro(i, "IT_REGISTRO");
                if (!e.gravarLinha())
                    throw std::runtime_error(kFalhaAlterar);
            }
        }
        // The row may have left editing while the discount line was written, so this is tested
        // again before the mark is set.
        if (!t.isEditing())
            t.edit();
        t.setValue(QStringLiteral("TI_BAIXADO"), baixaMostrada ? QStringLiteral("S") : QStringLiteral("N"));
        e.QuPagarTit->Codigo = txt(t, "TI_DUPLICATA");
        // From here on the title has its key, which the bank movement, the tax titles and the
        // remainder title refer to.
        chave = e.gravarNaUnidade(unidade);

        // The settlement's bank movement, inside this unit: a failure fails the save.
        TIncluiContasApagar s;
        s.GeraMovimento = TipoGeraMovimentoBancario(inteiro(t, "TP_REGISTRO"));
        // An open title goes through ProcessarBaixa as well, with a zero amount, no date and the
        // mark "N".
        const bool baixado = txt(t, "TI_BAIXADO") == QLatin1String("S");
        s.ValorBaixado = baixado ? dec(t, "TI_VLRTITULO") : Decimal();
        s.ValorTitulo = dec(t, "TI_VLRTITULO");
        s.DataBaixa = baixado ? dia(t, "TI_DTABAIXA") : QDate();
        s.Baixado = baixado ? QStringLiteral("S") : QStringLiteral("N");
        s.DataVencimento = dia(t, "TI_DTAVENCIMENTO");
        s.Conta = inteiro(t, "CT_REGISTRO");
        s.Tipo = inteiro(t, "TP_REGISTRO");
        s.MovimentoBancario = inteiro(t, "MB_REGISTRO");
        s.Titulo = chave;
        s.TituloMovimento = chave;  // the movement is linked to this title
        s.Empresa = txt(t, "CECODEMP");
        if (!s.ProcessarBaixa(t))
            throw std::runtime_error(s.Erro.toStdString());

        // The title is passed as its own document, so parteDoImposto gives back the whole tax
        // instead of a share.
        if (!e.MemImpostos.isEmpty())
            gravarTitulosImposto(e.MemImpostos, chave, dec(t, "TI_VLRTITULO"), dec(t, "TI_VLRTITULO"));

        // The unpaid part as a new open title, in the same unit.
        if (baixaMostrada && escolha.verificada && escolha.comoTitulo) {
            // The configured expense is optional: without it the new title still gets its line,
            // but with no expense or description.
            const auto d = despesa(configuracao(QStringLiteral("CO_SLDDESPESA"), empresaAtual()));
            const Decimal diferenca = valorAntes - pago;
            TIncluiContasApagar n;
            n.Registro = 0;
            n.Empresa = txt(t, "CECODEMP");
            n.Fornecedor = inteiro(t, "CFCODIGO");
            n.DataEmissao = dia(t, "TI_DTAEMISSAO");
            n.DataVencimento = escolha.vencimento;
            n.Duplicata = txt(t, "TI_DUPLICATA");
            n.Parcela = inteiro(t, "TI_PARCELA");
            n.TotalParcelas = inteiro(t, "TI_PARCELATOTAL");
            n.Conta = inteiro(t, "CT_REGISTRO");
            n.Tipo = inteiro(t, "TP_REGISTRO");
            n.CentroCusto = inteiro(t, "DE_REGISTRO");
            n.Observacao1 = txt(t, "TI_OBSERVACAO1");
            n.Observacao2 = txt(t, "TI_OBSERVACAO2");
            n.Observacao3 = txt(t, "TI_OBSERVACAO3");
            n.Observacao4 = txt(t, "TI_OBSERVACAO4");
            n.Portador = txt(t, "TI_PORTADOR");
            n.ValorBaixado = Decimal();
            // The new title is worth the unpaid part and keeps the earlier value as its original:
            // 20.00 with an original value of 100.00 when 80.00 was paid. Its line points back at
            // the edited title through ItemPendente.
            n.ValorOriginal = valorAntes;
            n.ValorTitulo = diferenca;
            n.ValorTotal = diferenca;
            n.Baixado = QStringLiteral("N");
            n.Pendente = QStringLiteral("N");
            n.Antecipacao = QStringLiteral("N");
            n.Utilizacao = QStringLiteral("N");
            n.MontarTitulo();
            n.Item = 1;
            n.ItemPendente = chave;
            n.ItemValorOriginal = valorAntes;
            if (d) {
                n.ItemDespesa = d->codigo;
                n.ItemRegistroDespesa = d->registro;
                n.ItemDescricao = d->descricao;
            }
            n.ValorTotal = diferenca;
            n.IncluirItem();
            if (!n.Gravar())
                throw std::runtime_error(n.Erro.toStdString());
            // The notice is copied in the database from the edited title, after Gravar has given
            // the new title its key.
            registries::executarComValores(QStringLiteral("update FORTITULOS set TI_AVISO = (select TI_AVISO from "
                                                          "FORTITULOS where TI_REGISTRO = :O) where TI_REGISTRO = :T"),
                                           {{QStringLiteral("O"), chave}, {QStringLiteral("T"), n.Titulo}});
        }
        unidade.commit();
    } catch (...) {
        e.voltarAEditar();
        // The discount line belongs to this try only: another try asks again.
        if (linhaDesconto > 0) {
            db::DataSet& i = *e.QuForTitItens;
            // A line still being edited is dropped before the search moves the current record.
            if (i.isEditing())
                i.cancel();
            // The line is found by its number, not its position. The search runs from the end,
            // where an added line is expected, and the loop stops after removing it because the
            // record count has changed.
            for (int r = i.recordCount(); r >= 1; --r) {
                i.setRecNo(r);
                if (inteiro(i, "IT_REGISTRO") == linhaDesconto) {
                    e.excluirLinha();
                    break;
                }
            }
        }
        throw;
    }
    // Reached only after the commit. Emptying the list keeps a later save from working through the
    // same taxes again, and the form is then placed on the saved title.
    e.MemImpostos.clear();
    e.ModoEdicao.clear();
    e.RegistroAtual = chave;
    e.empresa = txt(t, "CECODEMP").trimmed();
    e.localizar(chave);
    return chave;
}

}  // namespace kv::finance::payables
