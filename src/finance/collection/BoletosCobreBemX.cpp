/*
 * Issues boletos through a collection engine driven by named properties, either printing them or
 * writing a remittance file. GerarBoletosCobreBemX creates the engine, configurar fills in the
 * company, account and file settings, and incluirDocumentos then walks the titles, adding
 * documents and storing newly drawn numbers. With TipoOperacao 0 the documents are printed;
 * otherwise concluir writes, checks and adjusts the file. The path in arquivo_ and the company in
 * empresa_ are set before the walk because concluir needs them after it. Documentos and
 * ArquivoGerado carry the outcome to the caller.
 */
#include "finance/collection/BoletosCobreBemX.h"

#include "common/BusinessLookups.h"
#include "common/Formatting.h"
#include "common/ImportTextRoutines.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/DataSetFields.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/MecanismoCobranca.h"
#include "finance/collection/NossoNumeroConta.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace kv::finance_collection {

namespace {

using campos::d;
using campos::s;

// Blank or unreadable text counts as zero instead of stopping the run. The callers then test for a
// value above zero, so such an entry means no fine or no interest.
Decimal digitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    try {
        return TextoParaValor(t);
    } catch (...) {
        return Decimal();
    }
}

// Unlike AplicarMascara, this goes on after the digits run out: the 9s left over are skipped but
// the literals are still written. An empty number in 999.999.999-99 therefore gives "..-", so the
// two functions are not interchangeable.
QString formatar(const QString& digitos, const QString& mascara)
{
    QString saida;
    int i = 0;
    for (QChar c : mascara) {
        if (c == QLatin1Char('9')) {
            if (i < digitos.size())
                saida += digitos.at(i++);
        } else
            saida += c;
    }
    return saida;
}

// The account's data as the engine needs it. A registro of 0 means that the account was not found;
// callers test it, or nossoNumero, before using the rest.
struct ContaCobreBemX {
    int registro = 0;
    QString agencia, agenciaDig, conta, dig, codEmpresaBanco, layout;
    qint64 nossoNumero = 0;
};

ContaCobreBemX LerContaCobreBemX(int ctRegistro)
{
    ContaCobreBemX c;
    db::DataSet q(QStringLiteral("select CT_REGISTRO, CT_AGENCIA, CT_AGENCIADIG, CT_CONTA, CT_DIG, "
                                 "CT_CODEMPRESABANCO, CT_NOSSONUMERO, CT_LAYOUT_COBREBEMX from CONTAS "
                                 "where CT_REGISTRO = :Conta"));
    q.setParam(QStringLiteral("Conta"), ctRegistro);
    q.open();
    if (q.isEmpty())
        return c;
    c.registro = int(q.field(QStringLiteral("CT_REGISTRO")).asInteger());
    // Keeps the last four characters, so "00123" becomes "0123".
    c.agencia = s(q, "CT_AGENCIA").trimmed().right(4);
    c.agenciaDig = s(q, "CT_AGENCIADIG");
    c.conta = s(q, "CT_CONTA").trimmed();
    c.dig = s(q, "CT_DIG").trimmed();
    c.codEmpresaBanco = s(q, "CT_CODEMPRESABANCO").trimmed();
    c.nossoNumero = q.field(QStringLiteral("CT_NOSSONUMERO")).asInteger();
    c.layout = s(q, "CT_LAYOUT_COBREBEMX").trimmed();
    return c;
}

// Wraps the Decimal itself, with no detour through a floating-point number, so amounts reach the
// engine's properties exact to the cent.
QVariant dinheiro(const Decimal& v)
{
    return QVariant::fromValue(v);
}

}  // namespace

// The account as text in the form of banks 341, 409 and 237; other banks get an empty text. For
// 341, account "1234" with digit "5" gives "01234-5". A bank text that is not a number converts to
// 0 and so falls under the other banks.
QString BoletosCobreBemX::TextoConta(const QString& banco, const QString& conta, const QString& digito)
{
    const int b = banco.toInt();
    if (b == 341)
        return CompletarZeros(conta.trimmed(), 5) + QLatin1Char('-') + digito.trimmed();
    // Account "123456" with digit "7" gives "123.456-7".
    if (b == 409) {
        const QString seis = CompletarZeros(conta.trimmed(), 6);
        return seis.left(3) + QLatin1Char('.') + seis.right(3) + QLatin1Char('-') + digito.trimmed();
    }
    // Converting to a number and back drops leading zeros: "0012345" gives "12345". The digit is
    // left out here; configurar adds it afterwards.
    if (b == 237) {
        bool ok = false;
        const qint64 n = conta.trimmed().toLongLong(&ok);
        return ok ? QString::number(n) : conta.trimmed();
    }
    return QString();
}

// The file takes the postal code without its hyphen and the printed page takes it with one.
// Lengths that match neither form pass through as they are when printing.
QString BoletosCobreBemX::CepSacado(const QString& cep, bool remessa)
{
    // Skips the character at index 5: "12345-678" gives "12345678". A text of up to 8 characters
    // is taken as having no separator.
    if (remessa)
        return cep.size() <= 8 ? cep : cep.mid(0, 5) + cep.mid(6, 3);
    if (cep.size() == 8)
        return cep.left(5) + QLatin1Char('-') + cep.right(3);
    return cep;
}

// Falls back to the title's own key when NumeroOuVazio returns nothing for the duplicata, so the
// document still has a number to be found by. Otherwise the result is at most ten characters long:
// anything after the tenth is dropped.
QString BoletosCobreBemX::NumeroDocumento(const QString& duplicata, int registro)
{
    const QString numero = NumeroOuVazio(duplicata.trimmed());
    if (numero.isEmpty())
        return QString::number(registro);
    return NumeroSemZeros(CompletarZeros(numero, 13)).left(10);
}

// Builds the sender in two forms from one query: Html, a block with line breaks for the back of
// the boleto, and Endereco, a shorter form used as bank 341's cedente identification. Without a
// company row the result keeps encontrado unchanged and its texts unfilled.
RemetenteCobranca BoletosCobreBemX::LerRemetente(const QString& empresa)
{
    RemetenteCobranca r;
    db::DataSet q(QStringLiteral(
        "select E.CECODEMP, E.EM_RAZAO, E.EM_ENDERECO, E.EM_NUMERO, E.EM_COMPLEMENTO, E.EM_BAIRRO, "
        "E.EM_CIDADE, E.EM_ESTADO, E.EM_CEP, C.EC_REGISTRO, C.EC_ENDERECO, C.EC_NUMERO, C.EC_COMPLEMENTO, "
        "C.EC_BAIRRO, C.EC_CIDADE, U.UF_UF, C.EC_CEP\n"
        "from EMPRESAS E left join EMP_COBRANCA C on C.EC_REGISTRO = E.EC_REGISTRO\n"
        "left join UF U on U.UF_REGISTRO = C.UF_REGISTRO\n"
        "where E.CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Empresa"), empresa);
    q.open();
    if (q.isEmpty())
        return r;
    r.encontrado = true;
    r.NomeCedente = s(q, "EM_RAZAO");
    // The separate collection address is used as a whole or not at all. A field left blank in it
    // is not filled from the company's own address, so the two are never mixed. The name comes
    // from the company in both cases.
    const bool cobranca = q.field(QStringLiteral("EC_REGISTRO")).asInteger() >= 1;
    const QString end = cobranca ? s(q, "EC_ENDERECO") : s(q, "EM_ENDERECO");
    const QString num = cobranca ? s(q, "EC_NUMERO") : s(q, "EM_NUMERO");
    const QString comp = cobranca ? s(q, "EC_COMPLEMENTO") : s(q, "EM_COMPLEMENTO");
    const QString bairro = cobranca ? s(q, "EC_BAIRRO") : s(q, "EM_BAIRRO");
    const QString cidade = cobranca ? s(q, "EC_CIDADE") : s(q, "EM_CIDADE");
    const QString uf = cobranca ? s(q, "UF_UF") : s(q, "EM_ESTADO");
    const QString cep = cobranca ? s(q, "EC_CEP") : s(q, "EM_CEP");
    r.Html = QStringLiteral("<p><B>Remetente</B><BR>") + end + QStringLiteral(" nº ") + num + QLatin1Char(' ') +
             comp + QStringLiteral("<BR>") + bairro + QStringLiteral("<BR>") + cidade + QStringLiteral(" - ") + uf +
             QStringLiteral("<BR>") + cep + QStringLiteral("</p>");
    r.Endereco = end + QLatin1Char(' ') + num + QLatin1Char(' ') + comp + QStringLiteral("<BR>") + bairro +
                 QLatin1Char(' ') + cidade + QStringLiteral(" - ") + uf + QStringLiteral("  CEP ") + cep +
                 QStringLiteral("</p>");
    return r;
}

// Returns false when the run could not start and true once the titles were walked. True does not
// mean that a file exists: ArquivoGerado tells that. Errors while creating or configuring the
// engine are shown here, but an exception from incluirDocumentos passes on to the caller.
bool BoletosCobreBemX::GerarBoletosCobreBemX(db::DataSet& titulos)
{
    Documentos = 0;
    ArquivoGerado = false;
    // Checked before the engine is created, so that a flash code of the wrong length stops the run
    // before a number is drawn or a file written.
    if (opcoes.remessa() && CodigoBanco.toInt() == 341 && opcoes.GeraRegistro &&
        !opcoes.Mensagem.trimmed().isEmpty() && opcoes.Flash.size() != 3) {
        MessageService::warning(caption, QString::fromUtf8(ArquivoRemessa::FlashInvalido().what()));
        return false;
    }
    std::unique_ptr<MecanismoCobranca> m;
    bool configurado = false;
    try {
        m = MecanismoCobranca::criar();
        // configurar reads the company from the current row, so the cursor must stand on the first
        // title.
        titulos.first();
        // Kept because the title cursor is past its last row by the time concluir looks the
        // company up again.
        empresa_ = s(titulos, "CECODEMP");
        configurado = configurar(*m, titulos);
    } catch (const std::exception& e) {
        MessageService::error(caption, QStringLiteral("Não foi possível inicializar mecanismo de cobrança!\n"
                                                      "Boletos do banco não podem ser impressos.\n"
                                                      "Descrição do erro:\n") +
                                           QString::fromUtf8(e.what()));
        return false;
    }
    if (!configurado)
        return false;
    incluirDocumentos(*m, titulos);
    return true;
}

// Sets the properties shared by the whole run, from the first title's company and the chosen
// account. Returns false when no account is chosen or its row is missing; the settings made up to
// that point stay in the engine, which the caller then discards.
bool BoletosCobreBemX::configurar(MecanismoCobranca& m, const db::DataSet& t)
{
    m.definir(QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras"),
              QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/imagens/")));
    m.definir(QStringLiteral("InicioNossoNumero"), QStringLiteral("0000001"));
    m.definir(QStringLiteral("FimNossoNumero"), QStringLiteral("1000000"));
    const RemetenteCobranca remetente = LerRemetente(s(t, "CECODEMP"));
    if (opcoes.GeraRegistro)
        m.definir(QStringLiteral("OutroDadoConfiguracao1"), QStringLiteral("00"));
    // Bank 341 gets the address line here where the other banks get the company's name.
    m.definir(QStringLiteral("PadroesBoleto.IdentificacaoCedente"),
              CodigoBanco.toInt() == 341 ? remetente.Endereco : remetente.NomeCedente);
    m.definir(QStringLiteral("ArquivoRemessa.Layout"), QStringLiteral("CNAB400"));
    {
        // The sequence is the bank's last stored file number, or 0 without a row. concluir reads
        // the property back after the file is written and stores that value.
        db::DataSet q(QStringLiteral("select b.BC_NUMEROARQUIVO from CONTAS c join BANCOS b on b.BC_CODIGO = "
                                     "c.BC_CODIGO where c.CT_REGISTRO = :Conta"));
        q.setParam(QStringLiteral("Conta"), opcoes.ContaRegistro);
        q.open();
        m.definir(QStringLiteral("ArquivoRemessa.Sequencia"),
                  q.isEmpty() ? 0 : int(q.field(0).asInteger()));
    }
    const QString caminho = opcoes.Arquivo.trimmed();
    if (caminho.isEmpty()) {
        m.definir(QStringLiteral("ArquivoRemessa.Diretorio"), QStringLiteral("C:\\"));
        m.definir(QStringLiteral("ArquivoRemessa.Arquivo"), QStringLiteral("REM001.TXT"));
        // Must name the same file as the directory and file properties above: the engine writes by
        // those, while concluir checks, deletes or adjusts the file by arquivo_.
        arquivo_ = QStringLiteral("C:\\REM001.TXT");
    } else {
        // Accepts either kind of slash. "C:\rem\a.txt" splits into "C:\rem\" and "a.txt"; with no
        // slash the index is -1, so the directory is empty and the whole text is the file name.
        const int corte = qMax(caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char('/')));
        m.definir(QStringLiteral("ArquivoRemessa.Diretorio"), caminho.left(corte + 1));
        m.definir(QStringLiteral("ArquivoRemessa.Arquivo"), caminho.mid(corte + 1));
        arquivo_ = caminho;
    }
    if (opcoes.ContaRegistro < 1)
        return false;
    const ContaCobreBemX c = LerContaCobreBemX(opcoes.ContaRegistro);
    if (c.registro < 1)
        return false;
    m.definir(QStringLiteral("CodigoCedente"), c.codEmpresaBanco);
    m.definir(QStringLiteral("ProximoNossoNumero"), QString::number(c.nossoNumero));
    bool ok = false;
    // "0123" is sent as "123"; an agency that is not a number is sent as it stands.
    const qint64 agencia = c.agencia.toLongLong(&ok);
    m.definir(QStringLiteral("CodigoAgencia"), ok ? QString::number(agencia) : c.agencia);
    const int banco = CodigoBanco.toInt();
    QString conta = QStringLiteral("0000000");
    if (banco == 341 || banco == 409 || banco == 237) {
        // Filled and cut to exactly 7 characters. Bank 237's digit is added after the cut so that
        // it is not lost: account "12345" with digit "6" gives "0012345-6". Banks outside these
        // three keep the seven zeros.
        conta = CompletarZeros(TextoConta(CodigoBanco, c.conta, c.dig), 7).left(7);
        if (banco == 237 && !c.dig.isEmpty())
            conta += QLatin1Char('-') + c.dig;
    }
    m.definir(QStringLiteral("NumeroContaCorrente"), conta);
    m.definir(QStringLiteral("OutroDadoConfiguracao2"), QStringLiteral("000"));
    m.definir(QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.MargemSuperior"), opcoes.Margem);
    m.definir(QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"),
              c.layout.isEmpty() ? QStringLiteral("Padrao") : c.layout);
    const RemetenteCobranca verso = LerRemetente(s(t, "CECODEMP"));
    m.definir(QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.PadroesVersoBoleto.Remetente"), verso.Html);
    return true;
}

// The HTML text for the boleto's statement area: the typed lines as paragraphs, then, when
// ImprimeItens is set, one paragraph with the title's items in key order. Empty when the options
// send no messages.
QString BoletosCobreBemX::montarDemonstrativo(int tiRegistro) const
{
    if (!opcoes.enviaMensagens())
        return QString();
    QStringList paragrafos;
    // Splitting a blank text still yields a piece, so the test keeps an empty paragraph from being
    // added. Blank lines inside a filled text do become empty paragraphs and keep their spacing.
    for (const QString& l : opcoes.TextoDemonstrativo.split(QLatin1Char('\n')))
        if (!opcoes.TextoDemonstrativo.trimmed().isEmpty())
            paragrafos << QStringLiteral("<p>") + l.trimmed() + QStringLiteral("</p>");
    QString texto = paragrafos.join(QLatin1Char(' '));
    if (opcoes.ImprimeItens) {
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += QStringLiteral("<p>");
        db::DataSet q(QStringLiteral("select IT_RECEITA, IT_DESCRICAO, IT_VLRTOTAL from CLITITITENS where "
                                     "TI_REGISTRO = :Titulo order by IT_REGISTRO"));
        q.setParam(QStringLiteral("Titulo"), tiRegistro);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QString receita = s(q, "IT_RECEITA");
            // A six-character code is printed in two groups: "123456" becomes "123.456".
            if (receita.size() == 6)
                receita = receita.left(3) + QLatin1Char('.') + receita.right(3);
            texto += receita + QLatin1Char(' ') + s(q, "IT_DESCRICAO") + QStringLiteral(" $ ") +
                     ui::formatNumber(d(q, "IT_VLRTOTAL"), QStringLiteral("#,###,##0.00")) + QLatin1Char(' ');
        }
        texto += QStringLiteral("</p>");
    }
    return texto;
}

// The typed message followed by the title's own observations, the latter only when ImprimeItens is
// set. An observation of a single "." counts as blank.
QString BoletosCobreBemX::instrucoesCaixa(int tiRegistro) const
{
    if (!opcoes.enviaMensagens())
        return QString();
    const QString o = opcoes.ImprimeItens ? ObservacoesTituloReceber(tiRegistro) : QString();
    QStringList linhas;
    if (!opcoes.Mensagem.trimmed().isEmpty())
        linhas = opcoes.Mensagem.split(QLatin1Char('\n'));
    if (!o.trimmed().isEmpty() && o.trimmed() != QLatin1String("."))
        linhas << o;
    return linhas.join(QLatin1Char('\n')).trimmed();
}

// Adds the documents of every title it can number and then prints or writes them in one go. A
// locked account skips its title, a missing number while printing ends the walk, and documents
// added before that are still issued. The engine's list is cleared at the end so that nothing
// carries over.
void BoletosCobreBemX::incluirDocumentos(MecanismoCobranca& m, db::DataSet& t)
{
    const QStringList instrucoes = InstrucoesBanco(CodigoBanco);
    // The engine wants the instruction's number, which is the first two characters of the bank's
    // list entry: an entry starting with "06" gives 6. An index outside the list, such as -1, or
    // an entry without a leading number gives 0.
    auto instrucao = [&](int indice) {
        if (indice < 0 || indice >= instrucoes.size())
            return 0;
        bool ok = false;
        const int n = instrucoes[indice].left(2).toInt(&ok);
        return ok ? n : 0;
    };
    const int instrucao1 = instrucao(opcoes.Instrucao1), instrucao2 = instrucao(opcoes.Instrucao2);
    const bool banco237 = CodigoBanco.toInt() == 237;
    const Decimal multa = digitado(opcoes.Multa), mora = digitado(opcoes.Mora);
    const int vias = qBound(1, opcoes.Vias, 99);
    bool comDocumentos = false;
    for (t.first(); !t.eof(); t.next()) {
        const int ctRegistro = int(t.field(QStringLiteral("CT_REGISTRO")).asInteger());
        const int tiRegistro = int(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
        if (NossoNumeroConta::ContaTravada(ctRegistro)) {
            MessageService::warning(caption, QStringLiteral("Não é possível gerar o boleto nesse momento."));
            continue;
        }
        // A title that already has a number keeps it, so issuing it again draws nothing from the
        // account.
        const QString aviso = s(t, "TI_AVISO").trimmed();
        qint64 n = 0;
        bool novo = false;
        if (aviso.isEmpty()) {
            // The engine's accounts keep the next number to use: the draw
            // moves it on by one in a single statement only when it is valid.
            if (LerContaCobreBemX(ctRegistro).nossoNumero >= 1) {
                const SorteioNossoNumero sorteio = NossoNumeroConta::Sortear(ctRegistro);
                if (sorteio.resultado == SorteioNossoNumero::Resultado::ContaTravada) {
                    MessageService::warning(caption,
                                            QStringLiteral("Não é possível gerar o boleto nesse momento."));
                    continue;
                }
                // The draw reports the counter after moving it on, so the title takes one less:
                // with 57 stored, 58 comes back and the boleto uses 57. Any other result leaves n
                // at 0.
                if (sorteio.resultado == SorteioNossoNumero::Resultado::Sorteado)
                    n = sorteio.numero - 1;
            }
            novo = true;
        } else {
            bool ok = false;
            n = (banco237 ? aviso.left(aviso.size() - 1) : aviso).toLongLong(&ok);
            // Ends the whole run, not just this title, and before anything is printed or written.
            // Numbers stored for earlier titles have already been committed.
            if (!ok)
                throw std::runtime_error(
                    QStringLiteral("'%1' não é um número válido.").arg(aviso).toStdString());
        }
        // Only printing requires a number. With another TipoOperacao the title goes on with n at
        // 0.
        if (n < 1 && opcoes.TipoOperacao == 0) {
            MessageService::warning(caption, QStringLiteral("Não foi encontrado um número válido para o campo\n"
                                                            "NOSSO NÚMERO, no cadastro de contas bancárias!\n"
                                                            "Não foi possível gerar o boleto."));
            break;
        }
        const QString razao = s(t, "CL_RAZAO");
        // Type "1" is masked as a CNPJ, any other as a CPF. Punctuation is stripped first, because
        // the mask puts in its own.
        const QString cpf = s(t, "CL_TIPO").trimmed() == QLatin1String("1")
                                ? formatar(SomenteNumeros(s(t, "CL_CNPJ")), QStringLiteral("99.999.999/9999-99"))
                                : formatar(SomenteNumeros(s(t, "CL_CPF")), QStringLiteral("999.999.999-99"));
        const EmissaoBoletos::Endereco e = EmissaoBoletos::EnderecoCliente(int(t.field(QStringLiteral("CFCODIGO")).asInteger()));
        const QString demonstrativo = montarDemonstrativo(tiRegistro);
        const QString caixa = instrucoesCaixa(tiRegistro);
        const bool carteira112 = ContaCarteira112(int(t.field(QStringLiteral("CT_CODIGO")).asInteger()));
        // Each copy is a document of its own in the engine, so Documentos counts copies: 3 titles
        // with 2 copies make 6. All copies share the number and texts worked out above.
        for (int via = 0; via < vias; ++via) {
            DocumentoCobranca& doc = m.DocumentosCobranca_Add();
            doc.definir(QStringLiteral("NumeroDocumento"), NumeroDocumento(s(t, "TI_DUPLICATA"), tiRegistro));
            doc.definir(QStringLiteral("NomeSacado"), razao);
            doc.definir(QStringLiteral("CPFSacado"), cpf);
            doc.definir(QStringLiteral("EnderecoSacado"), e.Endereco.trimmed() + QLatin1Char(' ') +
                                                              e.Numero.trimmed() + QLatin1Char(' ') +
                                                              e.Complemento.trimmed());
            doc.definir(QStringLiteral("BairroSacado"), e.Bairro);
            doc.definir(QStringLiteral("CidadeSacado"), e.Cidade);
            doc.definir(QStringLiteral("EstadoSacado"), e.Estado);
            doc.definir(QStringLiteral("CEPSacado"), CepSacado(e.Cep, opcoes.remessa()));
            doc.definir(QStringLiteral("DataDocumento"),
                        t.field(QStringLiteral("TI_DTAEMISSAO")).asDate().toString(QStringLiteral("dd/MM/yyyy")));
            doc.definir(QStringLiteral("DataVencimento"),
                        t.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate().toString(QStringLiteral("dd/MM/yyyy")));
            doc.definir(QStringLiteral("ValorDocumento"), dinheiro(d(t, "TI_VLRTITULO")));
            doc.definir(QStringLiteral("PadroesBoleto.Demonstrativo"), demonstrativo);
            doc.definir(QStringLiteral("PadroesBoleto.InstrucoesCaixa"), caixa);
            doc.definir(QStringLiteral("InstrucaoCobranca1"), instrucao1);
            doc.definir(QStringLiteral("InstrucaoCobranca2"), instrucao2);
            if (opcoes.TipoOperacao == 1)
                doc.definir(QStringLiteral("TipoDocumentoCobranca"), QStringLiteral("DM"));
            doc.definir(QStringLiteral("BancoEmiteBoleto"), !opcoes.ClienteEmite);
            // A blank entry means no protest: 0 days, and the engine is told to leave its message
            // out.
            const QString protesto = opcoes.Protesto.trimmed();
            doc.definir(QStringLiteral("DiasProtesto"), protesto.isEmpty() ? 0 : protesto.toInt());
            doc.definir(QStringLiteral("NaoGerarMensagemProtesto"), protesto.isEmpty());
            // The typed fine and interest are either percentages or amounts, never both. As
            // amounts, the title's own fine goes before the typed one, and zero amounts are not
            // set at all.
            if (opcoes.Percentual) {
                doc.definir(QStringLiteral("PercentualMultaAtraso"), dinheiro(multa));
                doc.definir(QStringLiteral("PercentualJurosDiaAtraso"), dinheiro(mora));
            } else {
                const Decimal multaTitulo = d(t, "TI_VLRMULTA");
                if (multaTitulo > Decimal())
                    doc.definir(QStringLiteral("ValorMultaAtraso"), dinheiro(multaTitulo));
                else if (multa > Decimal())
                    doc.definir(QStringLiteral("ValorMultaAtraso"), dinheiro(multa));
                if (mora > Decimal())
                    doc.definir(QStringLiteral("ValorJurosDiaAtraso"), dinheiro(mora));
            }
            doc.definir(QStringLiteral("NaoGerarMensagemMulta"), !(multa > Decimal()));
            doc.definir(QStringLiteral("NaoGerarMensagemJuros"), !(mora > Decimal()));
            if (d(t, "TI_VLRDESCONTO") > Decimal())
                doc.definir(QStringLiteral("ValorDesconto"), dinheiro(d(t, "TI_VLRDESCONTO")));
            // Accounts for which ContaCarteira112 holds send 0 to the engine, while a number drawn
            // for the title is still stored in TI_AVISO below.
            doc.definir(QStringLiteral("NossoNumero"), carteira112 ? 0 : n);
            doc.definir(QStringLiteral("ControleProcessamentoDocumento.GravaRemessa"), 0);
            ++Documentos;
        }
        comDocumentos = true;
        m.definir(QStringLiteral("LocalPagamento"), opcoes.LocalPagamento);
        // A number below 1 is no boleto number: the title keeps none.
        if (novo && n >= 1) {
            // One transaction per title, committed at once: a failure on a later title does not
            // undo the numbers already given out.
            db::UnitOfWork work;
            db::executeStatement(work.database(),
                                 QStringLiteral("update CLITITULOS set TI_AVISO = :Aviso where TI_REGISTRO = :Titulo"),
                                 [&](const QString& nome) -> std::optional<QVariant> {
                                     if (nome == QLatin1String("Aviso"))
                                         return QVariant(QString::number(n));
                                     if (nome == QLatin1String("Titulo"))
                                         return QVariant(tiRegistro);
                                     return std::nullopt;
                                 });
            work.commit();
        }
    }
    // With no title accepted, nothing is printed and no file is written, so the file sequence does
    // not move either.
    if (comDocumentos) {
        if (opcoes.TipoOperacao == 0) {
            if (opcoes.Visualizar)
                m.ImprimeBoletos();
            else
                m.ImprimeBoletosSemPreview();
        } else
            concluir(m);
    }
    m.DocumentosCobranca_Clear();
}

// Writes the remittance file, has it checked, and only then records it. A refused file is deleted
// so that it cannot be sent by mistake; the early return leaves ArquivoGerado false and the bank's
// file number as it was.
void BoletosCobreBemX::concluir(MecanismoCobranca& m)
{
    m.GravaArquivoRemessa();
    if (const auto recusa = ArquivoRemessa::VerificarArquivo(arquivo_)) {
        QFile::remove(arquivo_);
        MessageService::information(caption, recusa->erro + QStringLiteral("\nO arquivo não pode ser gerado."));
        return;
    }
    // The number advances only once the file is there.
    ArquivoRemessa::AtualizarNumeroArquivo(opcoes.ContaRegistro, m.ler(QStringLiteral("ArquivoRemessa.Sequencia")).toInt());
    ArquivoGerado = true;
    // The callback is optional. It runs before the adjustment below, so it must not count on the
    // file's final content.
    if (ListaRemessa)
        ListaRemessa();
    MessageService::information(caption, QStringLiteral("Arquivo gerado com sucesso."));
    // The adjustment happens only when there is a message text, and on the file already written at
    // arquivo_. Without one, the discount and flash options gathered here are not applied to the
    // file.
    if (!opcoes.Mensagem.trimmed().isEmpty()) {
        ArquivoRemessa::AjusteRemessa a;
        a.codigoBanco = CodigoBanco;
        a.mensagem = opcoes.Mensagem.split(QLatin1Char('\n'));
        a.geraRegistro = opcoes.GeraRegistro;
        a.flash = opcoes.Flash;
        a.nomeCedente = LerRemetente(empresa_).NomeCedente;
        a.descontoPercentual = opcoes.DescontoPercentual;
        a.desconto1 = opcoes.Desconto1;
        a.desconto2 = opcoes.Desconto2;
        a.limiteDesconto1 = opcoes.LimiteDesconto1;
        a.limiteDesconto2 = opcoes.LimiteDesconto2;
        ArquivoRemessa::AjustarArquivo(arquivo_, a);
    }
}

}  // namespace kv::finance_collection
