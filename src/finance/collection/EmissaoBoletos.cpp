/*
 * Issues bank slips for the open titles a form selects, either as printed pages handed to the
 * Saida callback or as records collected in Cobranca for a remittance file. GerarBoletos drives
 * the run: it selects the titles, takes the bank from the first one, and sends each title to
 * imprimirBoletoProprio or gerarBoletoCobranca inside one unit of work. Those two share the
 * beneficiary in cedente_ and the address cache in enderecos_, which GerarBoletos resets before it
 * starts. A title that cannot be issued is mostly reported and skipped, while an exception that
 * leaves the title methods ends the run uncommitted.
 */
#include "finance/collection/EmissaoBoletos.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BoletosCobreBemX.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/ImportTextRoutines.h"
#include "db/DataSet.h"
#include "db/LockedFetch.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/StatementCache.h"
#include "db/UnitOfWork.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/DataSetFields.h"
#include "finance/collection/NossoNumeroConta.h"
#include "finance/collection/OwnLayoutBanks.h"
#include "finance/collection/TfrmBoletoprint.h"
#include "platform/MessageService.h"

#include <QFile>
#include <QRegularExpression>

namespace kv::finance_collection {

namespace {

using campos::d;
using campos::s;

// The codes are compared as three-digit text, so the argument must be zero-padded, as CodigoBanco
// is: "33" would not match "033".
bool ehProprio(const QString& banco)
{
    return banco == QLatin1String("033") || banco == QLatin1String("353") || banco == QLatin1String("356");
}

// Returns the first column of the first row, or an invalid QVariant when the query finds no row.
// prepararCobranca relies on that to treat a missing account or bank as an empty code or a file
// number of 0.
QVariant primeiro(const QString& sql, const QVariantMap& valores)
{
    db::DataSet q(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

// A typed number of the form: "1,5" or "1.5"; blank is 0.
Decimal numeroDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    try {
        return TextoParaValor(t);
    } catch (...) {
        // Text that does not read as a number counts as 0 and raises nothing. Telling the user
        // about it is left to VerificarValores, which tries the same conversion and names the
        // field.
        return Decimal();
    }
}

// Kind "1" takes the CNPJ and its mask; any other kind, a blank one included, takes the CPF.
// gerarBoletoCobranca splits payers by the same test, so the two must change together. Non-digits
// are removed first, so a number stored with its punctuation is not masked twice.
QString documentoFormatado(const QString& tipo, const QString& cnpj, const QString& cpf)
{
    auto digitos = [](QString x) { return x.remove(QRegularExpression(QStringLiteral("[^0-9]"))); };
    return tipo.trimmed() == QLatin1String("1")
               ? AplicarMascara(digitos(cnpj), QStringLiteral("99.999.999/9999-99"))
               : AplicarMascara(digitos(cpf), QStringLiteral("999.999.999-99"));
}

}  // namespace

QString EmissaoBoletos::caption() const
{
    return configuracaoEmpresa().caption;
}

// Tries the four typed values in the order of the table and returns the first one that does not
// convert, with the form field it came from and the message to show. Blank is accepted, since the
// calculation reads it as 0. An empty result means that the four can be used.
std::optional<EmissaoBoletos::ValorInvalido> EmissaoBoletos::VerificarValores(const QString& multa,
                                                                              const QString& mora,
                                                                              const QString& desconto1,
                                                                              const QString& desconto2)
{
    const struct {
        const QString& texto;
        const char* campo;
        const char* mensagem;
    } campos[] = {{multa, "edtMulta", "Multa inválida."},
                  {mora, "edtMora", "Mora inválida."},
                  {desconto1, "edDesc1", "Desconto 1 inválido."},
                  {desconto2, "edDesc2", "Desconto 2 inválido."}};
    for (const auto& c : campos) {
        const QString t = c.texto.trimmed();
        if (t.isEmpty())
            continue;
        try {
            TextoParaValor(t);
        } catch (const std::exception&) {
            return ValorInvalido{QString::fromLatin1(c.campo), QString::fromUtf8(c.mensagem)};
        }
    }
    return std::nullopt;
}

// Returns 0 when the dates can be used, 1 when the initial date is at fault and 2 when the final
// one is, which includes a final date before the initial one. The user has already been told when
// it returns 1 or 2. A blank date is no error: it comes back as an invalid QDate, which SqlSelecao
// reads as "not given". Equal dates pass.
int EmissaoBoletos::ValidarDatas(const QString& inicial, const QString& final_, QDate& di, QDate& df)
{
    // An untouched date mask still holds its slashes. It is compared before trimming, because
    // trimming would take off its outer blanks and it would no longer match.
    auto vazio = [](const QString& t) { return t.trimmed().isEmpty() || t == QLatin1String("  /  /    "); };
    const QString cap = configuracaoEmpresa().caption;
    di = df = QDate();
    if (!vazio(inicial)) {
        di = QDate::fromString(inicial.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!di.isValid()) {
            MessageService::warning(cap, QStringLiteral("Data inválida."));
            return 1;
        }
    }
    if (!vazio(final_)) {
        df = QDate::fromString(final_.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!df.isValid()) {
            MessageService::warning(cap, QStringLiteral("Data inválida."));
            return 2;
        }
    }
    if (di.isValid() && df.isValid() && df < di) {
        MessageService::error(cap, QStringLiteral("Erro, data inicial maior que a data final."));
        return 2;
    }
    return 0;
}

// Builds the selection text and puts into v a value for each parameter that text names, so the two
// must be used together. A condition added here needs its value inserted in the same branch, or
// the query would be opened with a parameter left unbound.
QString EmissaoBoletos::SqlSelecao(QVariantMap& v) const
{
    QString sql = QStringLiteral(
        "select a.CL_RAZAO, a.CL_TIPO, a.CL_CNPJ, a.CL_CPF, a.CFCODIGO, a.CL_EST, a.CL_NUMERO, "
        "a.CL_COMPLEMENTO,\n"
        "  a.CL_ENDERECO, a.CL_CIDADE, a.CL_CEP, a.CL_BAIRRO, a.CL_DEBITOAUT, a.CL_REDUZIDO,\n"
        "  b.TI_DTAVENCIMENTO, b.TI_DTAEMISSAO, b.TI_VLRDESCONTO, b.TI_VLRTOTAL, b.TI_DUPLICATA, "
        "b.TI_PARCELA,\n"
        "  b.TI_REGISTRO, b.TI_OBSERVACAO1, cast(b.TI_OBSERVACAO2 as varchar(70)) as TI_OBSERVACAO2,\n"
        "  b.TI_OBSERVACAO3, b.TI_OBSERVACAO4, b.TI_VLRJUROS, b.TI_VLRMULTA, b.TI_VLRTITULO, b.CT_REGISTRO,\n"
        "  b.CECODEMP, b.TI_AVISO, d.CT_CONTA, d.CT_DIG, d.CT_AGENCIA, d.CT_AGENCIADIG, d.CT_CARTEIRA,\n"
        "  d.CT_CODEMPRESABANCO, d.CT_CODIGO, d.CT_COBRANCAEXTERNA, e.BC_CODIGO, e.BC_DESCRICAO, "
        "e.BC_IMAGEM,\n"
        "  c.NF_NUMERO\n"
        "from CLITITULOS b\n"
        "join CLIENTES a on a.CFCODIGO = b.CFCODIGO\n"
        "left join CONTAS d on d.CT_REGISTRO = b.CT_REGISTRO\n"
        "left join BANCOS e on e.BC_CODIGO = d.BC_CODIGO\n"
        "left join NOTASAIDA c on c.NF_REGISTRO = b.NF_REGISTRO\n"
        "where b.CT_REGISTRO is not null and e.BC_CODIGO is not null\n"
        "  and b.CECODEMP = :Empresa and b.TI_BAIXADO = 'N'\n");
    // The company and the open-title condition hold in both branches. With a single title asked
    // for by RegistroTitulo, the filters of the form are left out, so that title is found whatever
    // the form still shows.
    v.insert(QStringLiteral("Empresa"), EmpresaTitulos);
    if (RegistroTitulo > 0) {
        sql += QStringLiteral("  and b.TI_REGISTRO = :Titulo\n");
        v.insert(QStringLiteral("Titulo"), RegistroTitulo);
    } else {
        // The typed text decides whether the filter applies, and the number comes from
        // opcoes.Cliente. A cleared field therefore lifts the filter even if an earlier client
        // number is still held.
        if (!opcoes.ClienteTexto.trimmed().isEmpty()) {
            sql += QStringLiteral("  and b.CFCODIGO = :Cliente\n");
            v.insert(QStringLiteral("Cliente"), opcoes.Cliente);
        }
        if (opcoes.Tipo > 0) {
            sql += QStringLiteral("  and b.TP_REGISTRO = :Tipo\n");
            v.insert(QStringLiteral("Tipo"), opcoes.Tipo);
        }
        const QString coluna =
            opcoes.PorEmissao ? QStringLiteral("b.TI_DTAEMISSAO") : QStringLiteral("b.TI_DTAVENCIMENTO");
        const QDate& di = opcoes.DataInicial;
        const QDate& df = opcoes.DataFinal;
        // Two dates select a range with both ends included, but a single date selects that one
        // day, not everything from it or up to it. The cast drops the time of day: a title stamped
        // 31/01 at 15:00 would otherwise fall outside a range ending on 31/01.
        if (di.isValid() && df.isValid()) {
            sql += QStringLiteral("  and cast(%1 as date) between :DataInicial and :DataFinal\n").arg(coluna);
            v.insert(QStringLiteral("DataInicial"), di);
            v.insert(QStringLiteral("DataFinal"), df);
        } else if (di.isValid() || df.isValid()) {
            sql += QStringLiteral("  and cast(%1 as date) = :Data\n").arg(coluna);
            v.insert(QStringLiteral("Data"), di.isValid() ? di : df);
        }
        bool ok = false;
        const int conta = opcoes.ContaTexto.trimmed().toInt(&ok);
        if (!opcoes.ContaTexto.trimmed().isEmpty()) {
            sql += QStringLiteral("  and d.CT_CODIGO = :Conta\n");
            // Text that is not a number is bound as -1, which keeps the account condition in the
            // query. Dropping the condition instead would widen the run to the titles of other
            // accounts.
            v.insert(QStringLiteral("Conta"), ok ? conta : -1);
        }
    }
    return sql + QStringLiteral("order by c.NF_NUMERO, b.TI_REGISTRO");
}

// The data set comes back already open and belongs to the caller. It is read before the run's unit
// of work begins, so a row may be out of date by the time its title is processed; avisoSobTrava
// reads the number again for that reason.
std::unique_ptr<db::DataSet> EmissaoBoletos::SelecionarTitulos() const
{
    QVariantMap valores;
    auto q = std::make_unique<db::DataSet>(SqlSelecao(valores));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q->setParam(it.key(), it.value());
    q->open();
    return q;
}

// Reads the company's name, document and address, with the address joined into one line for the
// page. A company that is not found gives empty fields and no error, so the slips would carry a
// blank beneficiary.
DadosCedente EmissaoBoletos::CarregarDadosCedente(const QString& empresa)
{
    DadosCedente c;
    db::DataSet q(
        QStringLiteral("select EM_RAZAO, EM_ENDERECO, EM_NUMERO, EM_COMPLEMENTO, EM_BAIRRO, EM_CIDADE,\n"
                       "  EM_CEP, EM_EMAIL, EM_ESTADO, EM_CNPJ from EMPRESAS where CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Empresa"), empresa);
    q.open();
    if (q.isEmpty())
        return c;
    auto v = [&](const char* campo) { return s(q, campo).trimmed(); };
    c.EnderecoCedente = v("EM_ENDERECO");
    c.CnpjCedente = v("EM_CNPJ");
    c.NomeCedente = v("EM_RAZAO");
    QString& linha = c.EnderecoCedente;
    // A part is added whole or not at all, and only while the line stays under 100 characters.
    // With 95 characters, "-12" makes 98 and goes in, while a city of 10 letters plus its blank is
    // left out; a shorter part after it can still be added.
    auto juntar = [&](const QString& parte) {
        if (linha.size() + parte.size() < 100)
            linha += parte;
    };
    juntar(u' ' + v("EM_NUMERO"));
    if (!v("EM_COMPLEMENTO").isEmpty())
        juntar(u'-' + v("EM_COMPLEMENTO"));
    juntar(u' ' + v("EM_CIDADE"));
    const int antesDoEstado = int(linha.size());
    juntar(u'-' + v("EM_ESTADO"));
    const QString cep = v("EM_CEP");
    // The CEP is cut by position, so it is expected as bare digits: "01310100" is written as " CEP
    // 01310-100". The test uses the length the line had before the state was added, which for 8
    // digits allows up to 86 characters.
    if (antesDoEstado + cep.size() <= 94)
        linha += QStringLiteral(" CEP ") + cep.left(5) + u'-' + cep.mid(5, 3);
    return c;
}

// Gathers the payer's billing, delivery, invoicing and main addresses in one union and returns the
// first row. The order is by column 6, the CEP, so the CEP decides which address is used and not
// its kind; Tipo tells which kind it was. A payer with no row gives an empty address.
EmissaoBoletos::Endereco EmissaoBoletos::EnderecoCliente(int cfcodigo)
{
    db::DataSet q(QStringLiteral(
        "select CB_ENDERECO as Endereco, CB_NUMERO as Numero, CB_BAIRRO as bairro, CB_CIDADE as cidade,\n"
        "  CB_ESTADO as estado, cast(CB_CEP as varchar(8)) as cep, CB_COMPLEMENTO as complemento,\n"
        "  cast('Cob.' as varchar(4)) as Tipo_Endereco from CLI_EDCOBRANCA where CFCODIGO = :Cliente\n"
        "union\n"
        "select cast(CG_ENDERECO as varchar(50)), CG_NUMERO, CG_BAIRRO, CG_CIDADE, CG_ESTADO,\n"
        "  cast(CG_CEP as varchar(8)), CG_COMPLEMENTO, 'Ent.' from CLI_EDENTREGA where CFCODIGO = :Cliente\n"
        "union\n"
        "select cast(CF_ENDERECO as varchar(50)), CF_NUMERO, CF_BAIRRO, CF_CIDADE, CF_ESTADO,\n"
        "  cast(CF_CEP as varchar(8)), CF_COMPLEMENTO, 'Fat.' from CLI_EDFATURAMENTO where CFCODIGO = "
        ":Cliente\n"
        "union\n"
        "select CL_ENDERECO, CL_NUMERO, CL_BAIRRO, cast(CL_CIDADE as varchar(30)), CL_EST,\n"
        "  cast(CL_CEP as varchar(8)), CL_COMPLEMENTO, 'Loc.' from CLIENTES where CFCODIGO = :Cliente\n"
        "order by 6"));
    q.setParam(QStringLiteral("Cliente"), cfcodigo);
    q.open();
    Endereco e;
    if (q.isEmpty())
        return e;
    q.first();
    // Fields are read by position, so the column order of the first select is part of this code.
    // The other three selects must keep the same order too, because a union matches its columns by
    // position.
    e.Endereco = q.field(0).asString();
    e.Numero = q.field(1).asString();
    e.Bairro = q.field(2).asString();
    e.Cidade = q.field(3).asString();
    e.Estado = q.field(4).asString();
    e.Cep = q.field(5).asString();
    e.Complemento = q.field(6).asString();
    e.Tipo = q.field(7).asString();
    return e;
}

// Turns the typed fine and interest into amounts. As percentages they are applied to the title's
// value: 2 on a title of 150.00 gives 2 x 150 / 100 = 3.00. Otherwise the typed numbers already
// are amounts and are only rounded to cents.
void EmissaoBoletos::CalcularMultaMora(const Decimal& valorTitulo, Decimal& multa, Decimal& mora) const
{
    const Decimal m = numeroDigitado(opcoes.Multa), j = numeroDigitado(opcoes.Mora);
    if (opcoes.Percentual) {
        multa = (m * valorTitulo).divided(Decimal(100), 2);
        mora = (j * valorTitulo).divided(Decimal(100), 2);
    } else {
        multa = m.rounded(2);
        mora = j.rounded(2);
    }
}

// Gives a newly drawn number the form its bank takes. For 123, bank 151 gets "990000123" and bank
// 347 gets "95000123"; the other banks get "123" without padding. The result is what
// gerarBoletoCobranca stores, so the prefix is already there when the title is issued again.
QString EmissaoBoletos::FormatarNossoNumero(const QString& banco, qint64 numero)
{
    const int b = banco.toInt();
    if (b == 151)
        return QStringLiteral("99") + StrZero(numero, 7);
    if (b == 347)
        return QStringLiteral("95") + StrZero(numero, 6);
    return QString::number(numero);
}

// The document number padded to 13 digits, or the title's own register number when the duplicate
// yields no number: register 4567 becomes "0000000004567". Padding never shortens, so a longer
// number stays longer than 13, and callers that need the exact width must test for it.
QString EmissaoBoletos::NumeroDocumento13(const QString& duplicata, int registro)
{
    const QString numero = NumeroOuVazio(duplicata);
    return numero.isEmpty() ? StrZero(registro, 13) : CompletarZeros(numero, 13);
}

bool EmissaoBoletos::GerarBoletos()
{
    // Everything an earlier run left is cleared before the first query. The account, beneficiary
    // and address caches go too, so a record corrected between two runs is read again.
    cedente_ = DadosCedente();
    Cobranca = TgbCobranca();
    MemEndereco.clear();
    TituloDoPacote = false;
    ArquivoGerado = false;
    CobrancaExterna = false;
    titulosTeste_ = 0;
    TitulosSelecionados = 0;
    TitulosDeOutraExecucao.clear();
    conta_.reset();
    cedentes_.clear();
    enderecos_.clear();
    try {
        std::unique_ptr<db::DataSet> titulos = SelecionarTitulos();
        TitulosSelecionados = titulos->recordCount();
        if (titulos->isEmpty()) {
            MessageService::information(
                caption(), QStringLiteral("Não foram encontrados títulos para o filtro informado."));
            return false;
        }
        titulos->first();
        // Without an open portfolio the first title sets the company, and its account code is
        // passed to AssumirConta if a handler is set. EmpresaTitulos keeps this value after the
        // run, so it also filters the next selection.
        if (!CarteiraAberta) {
            EmpresaTitulos = s(*titulos, "CECODEMP");
            if (AssumirConta)
                AssumirConta(int(titulos->field(QStringLiteral("CT_CODIGO")).asInteger()));
        }
        Cobranca.Titulos.clear();
        // The bank of the first title decides the path and the module check for the whole run. It
        // is padded to three digits because the later comparisons are made against text such as
        // "033" and "237".
        CodigoBanco = StrZero(titulos->field(QStringLiteral("BC_CODIGO")).asInteger(), 3);
        // External collection takes over the whole selection and returns before the unit of work
        // below is opened, so nothing after this block applies to it. Only its result and its file
        // flag are copied back.
        if (s(*titulos, "CT_COBRANCAEXTERNA").trimmed() == QLatin1String("S")) {
            CobrancaExterna = true;
            BoletosCobreBemX externa;
            externa.opcoes = opcoes;
            externa.CodigoBanco = CodigoBanco;
            externa.caption = caption();
            externa.ListaRemessa = ListaRemessa;
            const bool ok = externa.GerarBoletosCobreBemX(*titulos);
            ArquivoGerado = externa.ArquivoGerado;
            return ok;
        }
        // A bank the pack has no module for stops the run before any number
        // is drawn; a bank that no longer exists is named as such, not as a
        // failure of the run.
        try {
            BankModules::exigir(CodigoBanco);
        } catch (const BancoNaoEmiteBoletos& e) {
            MessageService::warning(caption(), QString::fromUtf8(e.what()));
            return false;
        }
        // A run is one unit of work, printed or sent: the numbers drawn,
        // the titles keeping them and (in a remittance) the bank's file
        // number are committed at its end, with the file written, or none of
        // them and no file. Each title's row stays locked to the end, so a
        // second run at the same moment never draws it a number of its own.
        db::UnitOfWork execucao;
        // The lock on the title and the payer's address are asked once a
        // title: prepared once in the run's transaction (each read whole
        // before the next title asks again), not once a title.
        db::PreparedReads leituras;
        for (titulos->first(); !titulos->eof(); titulos->next()) {
            const QString empresa = s(*titulos, "CECODEMP");
            auto cedente = cedentes_.constFind(empresa);
            if (cedente == cedentes_.cend())
                cedente = cedentes_.insert(empresa, CarregarDadosCedente(empresa));
            // Must be set before the title is processed, since both title methods take the
            // beneficiary's name, document and address from cedente_ and not from the row.
            cedente_ = *cedente;
            // The own-layout banks print their page; in a remittance their
            // titles are registered like the others', through bank 033's
            // module (353 and 356 are that bank's older codes).
            if (ehProprio(CodigoBanco) && !opcoes.remessa())
                imprimirBoletoProprio(*titulos);
            else {
                gerarBoletoCobranca(*titulos);
                // Set even when gerarBoletoCobranca skipped the title. A remittance in which no
                // title was added therefore still reaches concluirRemessa, where the empty list
                // raises and the run ends without a commit.
                TituloDoPacote = true;
            }
        }
        if (opcoes.remessa() && TituloDoPacote)
            concluirRemessa();
        // The file stays under its provisional name until the numbers it
        // carries are committed: a run stopped or failed before leaves no
        // file the bank could be sent.
        try {
            // An optional hook that runs with the file written and the numbers not yet committed.
            // An exception from it is handled like a failed commit: the file is discarded and the
            // run fails.
            if (ArquivoGerado && ArquivoRemessa::antesDoCommitDaRemessa)
                ArquivoRemessa::antesDoCommitDaRemessa();
            execucao.commit();
        } catch (...) {
            if (ArquivoGerado)
                ArquivoRemessa::DescartarArquivo(Cobranca.NomeArquivo);
            // Cleared so that the form is not told of a file that has just been discarded. The
            // exception goes on to the outer handler, which shows the message.
            ArquivoGerado = false;
            throw;
        }
        if (ArquivoGerado)
            ArquivoRemessa::PublicarArquivo(Cobranca.NomeArquivo);
        // Titles left to another run do not make this one fail: the others are already committed
        // and the method still returns true. The warning waits until here so that the message box
        // does not hold the row locks open.
        if (!TitulosDeOutraExecucao.isEmpty())
            MessageService::warning(
                caption(), QStringLiteral("Título(s) %1 não emitido(s): em emissão ou alterado(s) por outro usuário.")
                               .arg(TitulosDeOutraExecucao.join(QStringLiteral(", "))));
        if (ArquivoGerado) {
            if (ListaRemessa)
                ListaRemessa();
            MessageService::information(caption(), QStringLiteral("Arquivo gerado com sucesso."));
        }
        return true;
    } catch (const std::exception& e) {
        // Whatever failed after the file was written takes it with the run.
        if (opcoes.remessa() && !Cobranca.NomeArquivo.isEmpty())
            ArquivoRemessa::DescartarArquivo(Cobranca.NomeArquivo);
        // When the failure came before the commit, execucao has already left its scope here, so
        // its transaction is not kept open while the user reads the message.
        MessageService::error(
            caption(), QStringLiteral("Não foi possível realizar o processo de boletos! Um erro ocorreu!\n"
                                      "Descrição do erro:\n") +
                           QString::fromUtf8(e.what()));
        return false;
    }
}

void EmissaoBoletos::concluirRemessa()
{
    // The pack raises on an empty list or a bank without remittance file:
    // nothing is written and the bank's number stays where it was. The
    // number moves on in the transaction that writes the file.
    ArquivoRemessa::GerarRemessaNumerada(Cobranca, CodigoBanco, opcoes.ContaRegistro, NumeroArquivo);
    // Reached only if the generation returned normally. GerarBoletos uses this flag to decide
    // whether there is a file to discard, publish and announce.
    ArquivoGerado = true;
}

// Checks what a slip needs from the form and the account, and fills the header values of Cobranca.
// It runs for every title, before anything is locked or drawn. On false the user has been told why
// and the title is skipped, not the run.
bool EmissaoBoletos::prepararCobranca(const db::DataSet&)
{
    if (opcoes.ContaMostrada.trimmed().isEmpty()) {
        MessageService::error(caption(), QStringLiteral("Favor selecionar uma conta."));
        return false;
    }
    // Only these banks have their layout set here; for another bank Cobranca keeps the layout it
    // was created with.
    const int banco = CodigoBanco.toInt();
    if (banco == 151 || banco == 399)
        Cobranca.LayoutArquivo = TLayoutArquivo::laCNAB240;
    else if (banco == 237 || banco == 341 || banco == 347 || banco == 356)
        Cobranca.LayoutArquivo = TLayoutArquivo::laCNAB400;
    // The account is read once and kept while the form's account stays the same, so a run of many
    // titles does not repeat two queries a title. GerarBoletos drops it at the start, which is how
    // a changed file number is picked up.
    if (!conta_ || conta_->registro != opcoes.ContaRegistro) {
        const QVariantMap conta{{QStringLiteral("Conta"), opcoes.ContaRegistro}};
        conta_ = ContaDaCobranca{
            opcoes.ContaRegistro,
            primeiro(QStringLiteral("select CT_CODEMPRESABANCO from CONTAS where CT_REGISTRO = :Conta"),
                     conta),
            primeiro(QStringLiteral("select b.BC_NUMEROARQUIVO from CONTAS c\n"
                                    "join BANCOS b on b.BC_CODIGO = c.BC_CODIGO\n"
                                    "where c.CT_REGISTRO = :Conta"),
                     conta)};
    }
    const QVariant codigo = conta_->codigoEmpresaBanco;
    if (codigo.toString().trimmed().isEmpty()) {
        MessageService::warning(caption(),
                                QStringLiteral("Não existe um código de cadastro da empresa no banco.\n"
                                               "Favor verificar no cadastro de contas bancarias."));
        return false;
    }
    const QVariant numero = conta_->numeroArquivo;
    // A missing row, a null and text that is not a number all become 0 here, and the test below
    // refuses them with one message.
    NumeroArquivo = numero.isValid() ? numero.toInt() : 0;
    if (NumeroArquivo <= 0) {
        MessageService::warning(
            caption(), QStringLiteral("Verificar se existe um número de arquivo no cadastro de bancos."));
        return false;
    }
    Cobranca.NumeroArquivo = NumeroArquivo;
    Cobranca.Teste = opcoes.TipoOperacao == 2;
    if (opcoes.remessa()) {
        if (opcoes.Arquivo.trimmed().isEmpty()) {
            MessageService::warning(caption(), QStringLiteral("Favor informar o nome do arquivo."));
            return false;
        }
        Cobranca.NomeArquivo = opcoes.Arquivo;
    }
    return true;
}

// Locks the title's row and returns the number stored in it, with three outcomes to tell apart. No
// value means that another transaction holds or has changed the row, so the title must be left
// alone. An empty text means that the title has no number yet, or that its row is gone. Any other
// text is the number already given. The lock lasts as long as the transaction, so it must be
// called inside the run's unit of work.
std::optional<QString> EmissaoBoletos::avisoSobTrava(int registro)
{
    const QString sql =
        QStringLiteral("select coalesce(TI_AVISO, '') from CLITITULOS where TI_REGISTRO = :Titulo with lock");
    const QSqlDatabase banco = db::connection();
    QSqlQuery q = db::executeStatement(banco, sql, [&](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("Titulo"))
            return registro;
        return std::nullopt;
    });
    try {
        if (!db::nextLockedRow(banco, q, sql))
            return QString();
    } catch (const db::ServerFailureError& e) {
        // Only a conflict means "leave this title"; another server failure, such as a lost
        // connection, must end the run and is passed on.
        if (e.failure() != db::ServerFailure::Conflict)
            throw;
        return std::nullopt;
    }
    return q.value(0).toString();
}

// Fills Boleto from one row of the selection, settles its nosso número, hands it to the printer or
// to Cobranca, and stores a new number on the title. The order matters: the row is locked before
// the number is read, and the number is stored only after the slip was accepted. A plain return
// skips this title and the run goes on, while an exception stops the run and undoes its numbers.
void EmissaoBoletos::gerarBoletoCobranca(const db::DataSet& t)
{
    if (!prepararCobranca(t))
        return;
    Boleto.Limpar();
    const bool banco237 = CodigoBanco == QLatin1String("237");
    // The title locked to the run's end before its number is read: a title
    // another run holds or has numbered since this run began is left to it.
    const std::optional<QString> lido = avisoSobTrava(int(t.field(QStringLiteral("TI_REGISTRO")).asInteger()));
    if (!lido) {
        TitulosDeOutraExecucao << s(t, "TI_DUPLICATA").trimmed();
        return;
    }
    // From here on the number is the one read under the lock. The selection also has a TI_AVISO
    // column, but that was read before the lock and may be out of date.
    const QString aviso = lido->trimmed();
    const int ctRegistro = int(t.field(QStringLiteral("CT_REGISTRO")).asInteger());
    const bool proprio = ehProprio(CodigoBanco);
    qint64 n = 0;
    bool existente = false;
    if (proprio) {
        // The own-layout banks' nosso número is the document number's 12
        // digits, as their page prints it; no sequence is drawn.
        const QString doc = NumeroDocumento13(s(t, "TI_DUPLICATA"), int(t.field(QStringLiteral("TI_REGISTRO")).asInteger()));
        if (doc.size() > 13)
            throw CodigoBarrasInvalido(QStringLiteral("Número do Documento"));
        // The first of the 13 digits is dropped and the other 12 are read as a number:
        // "0000000004567" gives 4567. The same title therefore gets the same number each time it
        // is issued.
        n = doc.mid(1, 12).toLongLong();
        existente = !aviso.isEmpty();
    } else if (!aviso.isEmpty()) {
        // For bank 237 the stored text ends in the check digit added when it was saved, so the
        // last character is cut before reading: "91234" gives 9123. If what remains is not a
        // number, the exception ends the whole run.
        const QString texto = banco237 ? aviso.left(aviso.size() - 1) : aviso;
        bool ok = false;
        n = texto.toLongLong(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("'%1' não é um número válido.").arg(texto).toStdString());
        existente = true;
    } else {
        // Inside the run's unit: a draw that fails (the account held by
        // another run past the lock time) ends the run with nothing kept.
        const SorteioNossoNumero sorteio = NossoNumeroConta::Sortear(ctRegistro);
        if (sorteio.resultado == SorteioNossoNumero::Resultado::ContaTravada) {
            MessageService::warning(caption(),
                                    QStringLiteral("Não é possível gerar o boleto nesse momento."));
            return;
        }
        if (sorteio.resultado != SorteioNossoNumero::Resultado::Sorteado) {
            MessageService::warning(
                caption(),
                QStringLiteral("Não foi possível atualizar o nosso numero no cadastro de contas."));
            return;
        }
        n = sorteio.numero;
    }
    // Reached with 0 when the account's sequence or the document number gives nothing usable. No
    // is the default answer and skips the title. Yes issues the slip without a nosso número: the
    // block that sets it asks for n > 0.
    if (n < 1) {
        const MessageButton r = MessageService::show(
            {MessageKind::Warning,
             caption(),
             QStringLiteral(
                 "Não foi encontrado um número válido para o campo\nnosso numero, no cadastro de contas "
                 "bancarias.\n\nDeseja gerar sem o nosso numero?"),
             {MessageButton::Yes, MessageButton::No},
             MessageButton::No});
        if (r != MessageButton::Yes) {
            MessageService::warning(caption(),
                                    QStringLiteral("Favor verificar se existe valor para o campo\n"
                                                   "nosso número no cadastro de contas bancarias."));
            return;
        }
    }

    const QString codEmpresaBanco = s(t, "CT_CODEMPRESABANCO").trimmed();
    Cobranca.CodCedenteBanco = codEmpresaBanco;
    Cobranca.DataArquivo = QDateTime::currentDateTime();

    TgbCedente& c = Boleto.Cedente;
    c.CodigoCedente = s(t, "CT_CONTA");
    c.DigitoCodigoCedente = s(t, "CT_DIG");
    c.ContaBancaria.Banco.setCodigo(s(t, "BC_CODIGO"));
    c.ContaBancaria.CodigoAgencia = s(t, "CT_AGENCIA");
    c.ContaBancaria.DigitoAgencia = s(t, "CT_AGENCIADIG");
    c.ContaBancaria.NumeroConta = s(t, "CT_CONTA");
    c.ContaBancaria.DigitoConta = s(t, "CT_DIG");
    c.ContaBancaria.NomeCliente = s(t, "CL_RAZAO");
    c.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    c.DebitoAuto = s(t, "CL_DEBITOAUT");
    c.Endereco = {s(t, "CL_ENDERECO"), s(t, "CL_NUMERO"),      s(t, "CL_COMPLEMENTO"), s(t, "CL_BAIRRO"),
                  s(t, "CL_CIDADE"),   s(t, "CL_EST").left(2), s(t, "CL_CEP").left(8)};
    c.Nome = cedente_.NomeCedente;
    c.NumeroCPFCGC = cedente_.CnpjCedente;
    Boleto.DataVencimento = t.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
    Boleto.DataDocumento = t.field(QStringLiteral("TI_DTAEMISSAO")).asDate();
    const QString duplicata = NumeroOuVazio(s(t, "TI_DUPLICATA"));
    const QString registro = QString::number(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
    // NumeroOuVazio only decides whether the duplicate holds a usable number; what goes on the
    // slip is the duplicate as stored. Without one, the title's register number stands in.
    Boleto.NumeroDocumento = duplicata.isEmpty() ? registro : s(t, "TI_DUPLICATA");
    Boleto.ValorDesconto = d(t, "TI_VLRDESCONTO").rounded(2);
    Boleto.ValorDocumento = d(t, "TI_VLRTITULO").rounded(2);
    Decimal multa, mora;
    // Fine and interest come from the form's values applied to this title, not from its
    // TI_VLRMULTA and TI_VLRJUROS columns. imprimirBoletoProprio differs here and prints the
    // stored fine.
    CalcularMultaMora(d(t, "TI_VLRTITULO"), multa, mora);
    Boleto.ValorMoraJuros = mora.rounded(2);
    Boleto.PrimeiraMSG = QStringLiteral("Multa ") + FormatarMoeda(multa);
    Boleto.ValorMulta = multa.rounded(2);
    // Tells how the fine was typed. ValorMulta holds an amount in both cases, because
    // CalcularMultaMora has already converted a percentage.
    Boleto.TipoMulta = opcoes.Percentual ? QStringLiteral("1") : QStringLiteral("0");
    Boleto.CodCedenteBanco = codEmpresaBanco;
    const int pagador = int(t.field(QStringLiteral("CFCODIGO")).asInteger());
    // Payers often have several titles in a run, so each address is looked up once and shared with
    // imprimirBoletoProprio. The reference taken below points into the hash, so nothing may be
    // inserted into it while that reference is in use.
    auto endereco = enderecos_.constFind(pagador);
    if (endereco == enderecos_.cend())
        endereco = enderecos_.insert(pagador, EnderecoCliente(pagador));
    const Endereco& e = *endereco;
    Boleto.Sacado.Endereco = {e.Endereco, e.Numero,         e.Complemento, e.Bairro,
                              e.Cidade,   e.Estado.left(2), e.Cep.left(8)};
    Boleto.Sacado.Nome = s(t, "CL_RAZAO");

    // Step 6: a payer address the bank's 40 characters cannot take is listed.
    const QStringList partes{e.Endereco.trimmed(), e.Numero.trimmed(), e.Complemento.trimmed(),
                             e.Bairro.trimmed(),   e.Cidade.trimmed(), e.Estado.trimmed()};
    // The parts are measured without blanks between them, but the listed text is joined with
    // blanks. Parts of 38 characters in total are not listed, although they make 43 once joined.
    // Being listed is only a notice; the title is still issued.
    if (partes.join(QString()).size() > 40) {
        const QString completo = partes.join(u' ');
        MemEndereco.append({s(t, "CL_REDUZIDO"), s(t, "CL_RAZAO"), completo.left(40), completo.left(150)});
    }

    Boleto.Instrucoes.clear();
    if (!opcoes.Mensagem.trimmed().isEmpty() && opcoes.enviaMensagens()) {
        const QStringList linhas = opcoes.Mensagem.split(QLatin1Char('\n'));
        // Only the first two lines of the message are looked at. A blank one among them is dropped
        // and a third line does not take its place.
        for (int i = 0; i < 2 && i < linhas.size(); ++i)
            if (!linhas[i].trimmed().isEmpty())
                Boleto.Instrucoes << linhas[i].trimmed();
    }
    if (!opcoes.TextoDemonstrativo.trimmed().isEmpty() && opcoes.enviaMensagens())
        Boleto.Instrucoes << opcoes.TextoDemonstrativo;
    // The title's own remarks depend on ImprimeItens alone, so they are added even when the form's
    // messages are switched off.
    if (opcoes.ImprimeItens)
        for (const char* campo : {"TI_OBSERVACAO1", "TI_OBSERVACAO2", "TI_OBSERVACAO3", "TI_OBSERVACAO4"})
            if (!s(t, campo).trimmed().isEmpty())
                Boleto.Instrucoes << s(t, campo).trimmed();

    if (s(t, "CL_TIPO").trimmed() != QLatin1String("1")) {
        Boleto.Sacado.NumeroCPFCGC = s(t, "CL_CPF");
        Boleto.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    } else {
        Boleto.Sacado.NumeroCPFCGC = s(t, "CL_CNPJ");
        Boleto.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    }

    if (n > 0) {
        const int banco = CodigoBanco.toInt();
        QString texto;
        // A new number for bank 237 carries the carteira in front: "09" and 123 make "09123", and
        // the conversion to a number and back drops the leading zero, giving "9123".
        if (!existente && banco == 237) {
            bool ok = false;
            texto = QString::number((s(t, "CT_CARTEIRA").trimmed() + QString::number(n)).toLongLong(&ok));
        } else if (!existente) {
            texto = FormatarNossoNumero(CodigoBanco, n);
        } else if (banco == 1 && (codEmpresaBanco.size() == 6 || codEmpresaBanco.size() == 7)) {
            // A stored number of bank 1 is put behind the company's code. With 6 digits of code
            // and n = 42 this gives "123456" + "00042", with 7 digits "1234567" + "0042"; both
            // come to 11 digits.
            texto = codEmpresaBanco + StrZero(n, codEmpresaBanco.size() == 6 ? 5 : 4);
        } else {
            // A number that came from the title is used as it was read. It must not go through
            // FormatarNossoNumero, because "990000123" already has its prefix from the first
            // issue.
            texto = QString::number(n);
        }
        // The carteira of the account chosen on the form, as the issue reads it.
        if (existente && ContaCarteira112(opcoes.ContaTexto.trimmed().toInt())) {
            // For such an account a title issued again shows zeros in place of its number, as many
            // as the number would have taken: "123" becomes "000". The title keeps its real
            // number, since TI_AVISO is written only when it was empty.
            const int tamanho = banco == 1 && (codEmpresaBanco.size() == 6 || codEmpresaBanco.size() == 7)
                                    ? int(texto.size())
                                    : int(FormatarNossoNumero(CodigoBanco, n).size());
            texto = QString(tamanho, u'0');
        }
        Boleto.NossoNumero = texto;
    }

    Boleto.SeuNumero = Boleto.NumeroDocumento;
    Boleto.TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
    Boleto.Carteira = s(t, "CT_CARTEIRA");

    const QString protesto = opcoes.Protesto.trimmed();
    Boleto.ProtestoDias.clear();
    Boleto.DataProtestoDefinida = false;
    // Blank leaves protest undefined. With 5 days and a due date of 10/03 the protest date is
    // 15/03 and the days are "05". A value below 1, or text that is not a number, counts as
    // defined but has no date and no days.
    if (!protesto.isEmpty()) {
        const int dias = protesto.toInt();
        Boleto.DataProtestoDefinida = true;
        if (dias >= 1) {
            Boleto.DataProtesto = Boleto.DataVencimento.addDays(dias);
            Boleto.ProtestoDias = StrZero(dias, 2);
        } else {
            Boleto.DataProtesto = QDate();
        }
    }
    Boleto.EmissaoBoleto =
        opcoes.ClienteEmite ? TEmissaoBoleto::ebClienteEmite : TEmissaoBoleto::ebBancoEmite;
    Boleto.LocalPagamento = opcoes.LocalPagamento.trimmed().isEmpty()
                                ? QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO")
                                : opcoes.LocalPagamento.trimmed();

    // Operation 0 prints. If the barcode cannot be built, the user is told which title it was and
    // the method returns before TI_AVISO is written, so the title does not keep a number for a
    // slip that was never output.
    if (opcoes.TipoOperacao == 0) {
        BoletoDados dados;
        try {
            dados = dadosDoTitulo(Boleto, t);
        } catch (const CodigoBarrasInvalido& erro) {
            MessageService::warning(
                caption(), QStringLiteral("Título %1: %2").arg(s(t, "TI_DUPLICATA"), erro.mensagem()));
            return;
        }
        if (Saida)
            Saida(dados);
    } else if (opcoes.TipoOperacao == 1 || titulosTeste_ < 9) {
        Cobranca.Adicionar(Boleto);
        ++titulosTeste_;
    }

    // Only a title that had no number is written, so issuing it again never replaces the number
    // the bank may already know.
    if (aviso.isEmpty() && !Boleto.NossoNumero.isEmpty()) {
        QString novo = Boleto.NossoNumero;
        // The check digit is added only to the stored text, and the next issue cuts it off again
        // before reading. Changing one side without the other would shift the number by one digit.
        if (banco237)
            novo += Boleto.CalcularDigitoNossoNumero();
        // This unit opens inside the run's own, so its commit does not make the number final: that
        // happens when GerarBoletos commits the run.
        db::UnitOfWork work;
        db::executeStatement(
            work.database(),
            QStringLiteral("update CLITITULOS set TI_AVISO = :Aviso where TI_REGISTRO = :Titulo"),
            [&](const QString& nome) -> std::optional<QVariant> {
                if (nome == QLatin1String("Aviso"))
                    return novo;
                if (nome == QLatin1String("Titulo"))
                    return t.field(QStringLiteral("TI_REGISTRO")).asInteger();
                return std::nullopt;
            });
        work.commit();
    }
}

// Turns a filled title into the values of the printed page. Codes and formats come from the bank
// module of the title's own bank; the bank's name and image and the payer's document come from the
// row. An invalid barcode field throws CodigoBarrasInvalido, which gerarBoletoCobranca turns into
// a warning.
BoletoDados EmissaoBoletos::dadosDoTitulo(const TgbTitulo& titulo, const db::DataSet& t) const
{
    const BankModule& modulo = BankModules::exigir(titulo.Cedente.ContaBancaria.Banco.Codigo());
    BoletoDados b;
    b.Vencimento = titulo.DataVencimento;
    b.NomeBanco = s(t, "BC_DESCRICAO");
    b.Banco = modulo.codigo() + u'-' + modulo.digitoBanco();
    b.Cedente = titulo.Cedente.Nome;
    b.AgConta = modulo.AgenciaCodigoImpresso(titulo);
    b.Data = titulo.DataDocumento;
    // A title issued without a number prints a blank; the module is not asked to format an empty
    // text.
    b.NossoNumero = titulo.NossoNumero.isEmpty() ? QString() : modulo.NossoNumeroImpresso(titulo);
    b.NroDocumento = titulo.NumeroDocumento;
    b.Carteira = titulo.Carteira;
    b.Instrucao = titulo.Instrucoes.join(QLatin1Char('\n'));
    b.Cliente = titulo.Sacado.Nome;
    b.Endereco = titulo.Sacado.Endereco.Rua;
    b.Numero = titulo.Sacado.Endereco.Numero;
    b.Complemento = titulo.Sacado.Endereco.Complemento;
    b.Bairro = titulo.Sacado.Endereco.Bairro;
    b.Cidade = titulo.Sacado.Endereco.Cidade + QStringLiteral(" - ") + titulo.Sacado.Endereco.Estado;
    b.Cep = AplicarMascara(titulo.Sacado.Endereco.CEP, QStringLiteral("99999-999"));
    b.Cnpj = documentoFormatado(s(t, "CL_TIPO"), s(t, "CL_CNPJ"), s(t, "CL_CPF"));
    b.CodigoBarra = titulo.CodigoBarras();
    // The typed line is derived from the barcode just built, so the barcode has to be set first
    // and the two cannot disagree.
    b.LinhaDigit = MontarLinhaDigitavel(b.CodigoBarra, modulo.estiloLinhaDigitavel());
    b.CedenteBanco = titulo.CodCedenteBanco;
    b.VlrDocumento = b.VlrTitulo = titulo.ValorDocumento;
    if (titulo.ValorDesconto.sign() > 0)
        b.VlrDesconto = titulo.ValorDesconto;
    if (titulo.ValorMulta.sign() > 0)
        b.VlrMulta = titulo.ValorMulta;
    b.Imagem = t.field(QStringLiteral("BC_IMAGEM")).value().toByteArray();
    b.CedenteEndereco = cedente_.EnderecoCedente;
    // The first stored character is skipped, so a value of 15 digits gives the CNPJ mask its 14. A
    // value stored with fewer than 14 characters takes the CPF mask.
    b.CedenteCnpj = AplicarMascara(cedente_.CnpjCedente.mid(1, 14), cedente_.CnpjCedente.size() >= 14
                                                                        ? QStringLiteral("99.999.999/9999-99")
                                                                        : QStringLiteral("999.999.999-99"));
    b.LocalPagamento = titulo.LocalPagamento;
    b.cortar();
    return b;
}

// Builds the page of a title for the banks with their own layout, when the run is not a
// remittance. It draws no number and writes nothing to the database: the nosso número follows from
// the document number, so printing again gives the same page. A missing company code or an invalid
// barcode field is reported, and the title is left out.
void EmissaoBoletos::imprimirBoletoProprio(const db::DataSet& t)
{
    const bool banco356 = CodigoBanco == QLatin1String("356");
    // This is the bank of the row, while CodigoBanco is the bank of the run's first title. The two
    // can differ when the selection mixes banks, which is why both are looked at below.
    const int bancoTitulo = int(t.field(QStringLiteral("BC_CODIGO")).asInteger());
    BoletoDados b;
    b.CedenteEndereco = cedente_.EnderecoCedente;
    if (bancoTitulo == 1)
        b.CedenteEndereco += QStringLiteral(" - ") + AplicarMascara(cedente_.CnpjCedente.mid(1, 14),
                                                                    QStringLiteral("99.999.999/9999-99"));
    b.CedenteCnpj = AplicarMascara(cedente_.CnpjCedente.mid(1, 14), cedente_.CnpjCedente.size() >= 14
                                                                        ? QStringLiteral("99.999.999/9999-99")
                                                                        : QStringLiteral("999.999.999-99"));

    // The title as the bank module reads it.
    TgbTitulo titulo;
    TgbContaBancaria& conta = titulo.Cedente.ContaBancaria;
    // A run for 356 uses that module for its titles. Otherwise a row of 353 has its own module and
    // any other row goes through 033.
    const QString moduloBanco = banco356
                                    ? QStringLiteral("356")
                                    : (bancoTitulo == 353 ? QStringLiteral("353") : QStringLiteral("033"));
    conta.Banco.setCodigo(moduloBanco);
    conta.CodigoAgencia = s(t, "CT_AGENCIA");
    conta.DigitoAgencia = s(t, "CT_AGENCIADIG");
    conta.NumeroConta = s(t, "CT_CONTA");
    conta.DigitoConta = s(t, "CT_DIG");
    titulo.CodCedenteBanco = s(t, "CT_CODEMPRESABANCO");
    // The carteira comes from the form here, whereas gerarBoletoCobranca takes the one stored in
    // the account.
    titulo.Carteira = opcoes.Carteira;
    titulo.DataVencimento = t.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
    titulo.ValorDocumento = d(t, "TI_VLRTITULO").rounded(2);
    const BankModule& modulo = BankModules::exigir(moduloBanco);

    b.Banco = modulo.codigo() + u'-' + modulo.digitoBanco();
    b.Vencimento = titulo.DataVencimento;
    b.NomeBanco = s(t, "BC_DESCRICAO");
    b.Cedente = cedente_.NomeCedente;
    b.Data = t.field(QStringLiteral("TI_DTAEMISSAO")).asDate();
    b.NroDocumento =
        NumeroDocumento13(s(t, "TI_DUPLICATA"), int(t.field(QStringLiteral("TI_REGISTRO")).asInteger()));

    const QString duplicata = s(t, "TI_DUPLICATA");
    try {
        // Bank 356 takes the padded document number whole. The other two take the 12 digits after
        // the first, so a number longer than 13 is refused, because cutting it would drop digits
        // unnoticed.
        if (banco356) {
            titulo.NossoNumero = b.NroDocumento;
        } else {
            if (b.NroDocumento.size() > 13)
                throw CodigoBarrasInvalido(QStringLiteral("Número do Documento"));
            titulo.NossoNumero = b.NroDocumento.mid(1, 12);
        }
        if (titulo.CodCedenteBanco.trimmed().isEmpty()) {
            MessageService::warning(caption(),
                                    QStringLiteral("É necessário cadastrar o \"CÓDIGO DA EMPRESA NO BANCO\"\n"
                                                   "nas \"CONTAS BANCÁRIAS\" para imprimir este boleto."));
            return;
        }
        b.AgConta = modulo.AgenciaCodigoImpresso(titulo);
        if (banco356) {
            const QString c = conta.NumeroConta;
            // An account of 8 or more characters is printed without its first three: "12345678"
            // becomes "45678", while "1234567" stays whole.
            b.Conta = c.size() < 8 ? c : c.mid(3);
        }
        b.NossoNumero = modulo.NossoNumeroImpresso(titulo);
        bool ok = false;
        const qint64 codigo = titulo.CodCedenteBanco.trimmed().toLongLong(&ok);
        // Printed with seven digits, so "1234" becomes "0001234". A code that is not purely a
        // number is left blank on the page.
        b.CedenteBanco = ok ? StrZero(codigo, 7) : QString();
        b.Carteira = opcoes.Carteira;
        b.VlrDocumento = b.VlrTitulo = d(t, "TI_VLRTITULO");
        if (d(t, "TI_VLRDESCONTO").sign() > 0)
            b.VlrDesconto = d(t, "TI_VLRDESCONTO");
        // The fine is the one stored in the title, and it is set only when positive, so a zero is
        // not printed as a charge.
        if (d(t, "TI_VLRMULTA").sign() > 0)
            b.VlrMulta = d(t, "TI_VLRMULTA");
        // The message goes in whole, not cut to its first two lines as in gerarBoletoCobranca.
        b.Instrucao = opcoes.enviaMensagens() ? opcoes.Mensagem : QString();
        b.Cliente = s(t, "CL_RAZAO");
        const int pagador = int(t.field(QStringLiteral("CFCODIGO")).asInteger());
        auto endereco = enderecos_.constFind(pagador);
        if (endereco == enderecos_.cend())
            endereco = enderecos_.insert(pagador, EnderecoCliente(pagador));
        const Endereco& e = *endereco;
        b.Endereco = e.Endereco;
        b.Numero = e.Numero;
        b.Complemento = e.Complemento;
        b.Cep = AplicarMascara(e.Cep, QStringLiteral("99999-999"));
        b.Cidade = e.Cidade + QStringLiteral(" - ") + e.Estado;
        b.Bairro = e.Bairro;
        b.Cnpj = documentoFormatado(s(t, "CL_TIPO"), s(t, "CL_CNPJ"), s(t, "CL_CPF"));
        // Must come after the account, carteira, due date, value and nosso número are set on
        // titulo, because the barcode is built from the title. If it throws, the handler returns
        // and no page reaches Saida.
        b.CodigoBarra = titulo.CodigoBarras();
        b.LinhaDigit = MontarLinhaDigitavel(b.CodigoBarra, modulo.estiloLinhaDigitavel());
    } catch (const CodigoBarrasInvalido& erro) {
        MessageService::warning(caption(), QStringLiteral("Título %1: %2").arg(duplicata, erro.mensagem()));
        return;
    }
    b.Imagem = t.field(QStringLiteral("BC_IMAGEM")).value().toByteArray();
    b.cortar();
    // Saida is optional: with no receiver set the page is built and checked, then dropped.
    if (Saida)
        Saida(b);
}

}  // namespace kv::finance_collection
