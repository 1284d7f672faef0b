/*
 * Names, writes, checks and rewrites remittance files as lists of fixed 400-character lines. The
 * bank module supplies the records and Gravar puts them on disk; in the numbered run the file
 * first waits under a provisional name, and PublicarArquivo renames it once the bank's file number
 * is committed. The rewrite goes through Ler, AjustarLinhas and Gravar, where one running counter
 * is passed by reference so that inserted records keep the numbering continuous. Every rebuilt
 * record has a body of exactly 394 characters before its six-digit counter.
 */
#include "finance/collection/ArquivoRemessa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/TgbTitulo.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

namespace kv::finance_collection::ArquivoRemessa {

namespace {

constexpr int kRegistro = 400;

// Compares banks by number, so "033" and "33" are the same bank; text that is not a number gives 0
// and falls into the default branches.
int banco(const QString& codigo)
{
    return codigo.trimmed().toInt();
}

// Left-justified in `largura` characters: cut or padded with blanks.
QString ajustar(const QString& texto, int largura)
{
    return texto.left(largura).leftJustified(largura, QLatin1Char(' '));
}

// Positions `de` to `ate` (1-based, inclusive) of a record padded to 400.
QString pos(const QString& linha, int de, int ate)
{
    return ajustar(linha, kRegistro).mid(de - 1, ate - de + 1);
}

QString contador(int n)
{
    return StrZero(n, 6);
}

// A record made of pieces, padded or cut to 394 characters, then the counter.
QString comContador(const QString& corpo, int n)
{
    return ajustar(corpo, 394) + contador(n);
}

// An invalid date gives an empty text, which would shift the rest of the record, so callers test
// isValid first.
QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

// The amount of a discount in the file's 13 digits (no decimal point).
QString valorDesconto(const Decimal& desconto, bool percentual, const QString& detalhe)
{
    // The result is in cents either way. For a percentage, the division by 100 and the conversion
    // to cents cancel out: 2.5 on a title of 100.00 gives 250, written 0000000000250. As an
    // amount, 10.00 gives 1000. An unreadable title amount counts as zero.
    bool ok = false;
    const qint64 centavos = pos(detalhe, 127, 139).trimmed().toLongLong(&ok);
    const Decimal valorTitulo = ok ? Decimal(centavos).divided(Decimal(100), 2) : Decimal();
    const Decimal montante = percentual ? desconto * valorTitulo : desconto * Decimal(100);
    return StrZero(montante.rounded(0).toString(0).toLongLong(), 13);
}

QString ajustarDetalhe341(QString d, const AjusteRemessa& a)
{
    d = ajustar(d, kRegistro);
    // Overwrites positions 174 to 192 in place: 173 kept, 6 of date and 13 of amount, then the
    // rest from offset 192. A zero discount or an invalid limit date leaves what the record
    // already had.
    if (a.desconto1 > Decimal() && a.limiteDesconto1.isValid())
        d = d.left(173) + ddmmyy(a.limiteDesconto1) + valorDesconto(a.desconto1, a.descontoPercentual, d) +
            d.mid(192);
    // Positions 354 to 372, by the same sum. The title amount at 127 to 139 lies before both
    // blocks, so the first change does not disturb this calculation.
    if (a.desconto2 > Decimal() && a.limiteDesconto2.isValid())
        d = d.left(353) + ddmmyy(a.limiteDesconto2) + valorDesconto(a.desconto2, a.descontoPercentual, d) +
            d.mid(372);
    return d;
}

// Builds record 7 from fields cut out of the preceding detail record. The pieces add up to 394
// characters: 1 + 3 + 2 + 128 + 2 + 128 + 2 + 127 + 1. The flash must therefore arrive with
// exactly three characters, which the caller ensures by padding or cutting it.
QString registro7(const QString& detalhe, const AjusteRemessa& a, const QString& nome60, int n)
{
    const QString conta = pos(detalhe, 18, 21) + QLatin1Char('/') + pos(detalhe, 24, 28) + QLatin1Char('-') +
                          pos(detalhe, 29, 29);
    const QString vencimento = pos(detalhe, 121, 122) + QLatin1Char('/') + pos(detalhe, 123, 124) +
                               QLatin1Char('/') + pos(detalhe, 125, 126);
    bool ok = false;
    const qint64 centavos = pos(detalhe, 127, 139).trimmed().toLongLong(&ok);
    const QString valor =
        ui::formatNumber(ok ? Decimal(centavos).divided(Decimal(100), 2) : Decimal(), QStringLiteral("#,###,###,##0.00"))
            .rightJustified(20, QLatin1Char(' '));
    const QString dmi = ajustar(QStringLiteral("DMI"), 12) + QLatin1Char(' ') + Space(17) + QLatin1Char(' ') +
                        Space(28) + QLatin1Char(' ') + valor;
    const QString corpo = QStringLiteral("7") + a.flash + QStringLiteral("01") +
                          ajustar(nome60 + QLatin1Char(' ') + ajustar(conta, 21) + QLatin1Char(' ') + vencimento, 128) +
                          QStringLiteral("04") + ajustar(ajustar(pos(detalhe, 235, 264), 57), 128) +
                          QStringLiteral("07") + ajustar(dmi, 127) + QLatin1Char(' ');
    return comContador(corpo, n);
}

// Each detail record becomes two: itself with position 29 set to 1, and a record 2 with its
// positions 18 to 28 and the message. The message is four blocks of 80, blank when a line is
// missing or geraRegistro is off, so record 2 is written in every case; message lines after the
// fourth are dropped.
QStringList ajustar409(const QStringList& linhas, const AjusteRemessa& a, int& s)
{
    QStringList m;
    for (int i = 0; i < 4; ++i)
        m << (a.geraRegistro && i < a.mensagem.size() ? ajustar(a.mensagem[i], 80) : Space(80));
    QStringList saida;
    for (const QString& bruto : linhas) {
        // Padding comes first so that even an empty line has a character at position 0 for the
        // switch.
        const QString l = ajustar(bruto, kRegistro);
        switch (l.at(0).toLatin1()) {
        case '0':
            // The header keeps its own counter, the one numbering started from; only the records
            // after it are renumbered.
            saida << l.left(19) + QStringLiteral("02") + l.mid(21);
            break;
        case '1':
            saida << comContador(l.left(28) + QLatin1Char('1') + l.mid(29, 365), ++s);
            saida << comContador(QStringLiteral("2") + pos(l, 18, 28) + m.join(QString()) + Space(61) +
                                     QLatin1Char('1'),
                                 ++s);
            break;
        case '9':
            saida << comContador(l.left(394), ++s);
            break;
        default:
            break;  // records the rewrite does not handle are left out
        }
    }
    return saida;
}

QStringList ajustar341(const QStringList& linhas, const AjusteRemessa& a, int& s)
{
    const QStringList mensagem = QuebrarLinhasMensagem(a.mensagem);
    // Checked before any record is built, so AjustarArquivo leaves the file untouched when this
    // throws. Without message records a flash of another length is accepted and fitted to three
    // characters below.
    if (a.geraRegistro && !mensagem.isEmpty() && a.flash.size() != 3)
        throw FlashInvalido();
    const QString nome60 = a.nomeCedente.leftJustified(60, QLatin1Char(' '));
    const QString flash = ajustar(a.flash, 3);
    AjusteRemessa comFlash = a;
    comFlash.flash = flash;
    QStringList saida;
    QString ultimoDetalhe;
    for (const QString& bruto : linhas) {
        const QString l = ajustar(bruto, kRegistro);
        switch (l.at(0).toLatin1()) {
        case '0':
            saida << l.left(46) + nome60.left(30) + l.mid(76);
            break;
        case '1':
            // Kept for the record 7 that follows, which takes its account, due date and amount
            // from here; a detail must come before its record 7.
            ultimoDetalhe = ajustarDetalhe341(l, a);
            saida << comContador(ultimoDetalhe.left(394), ++s);
            break;
        case '7':
            // The incoming record 7 is discarded and a new one built in its place, followed by the
            // message records.
            saida << registro7(ultimoDetalhe, comFlash, nome60, ++s);
            if (a.geraRegistro) {
                // Three message lines go into each record, numbered from 14. With four lines, the
                // first record holds 14, 15 and 16, and the second holds line four as 17 with 18
                // and 19 blank. The last filler is 27 plus one blank, which keeps the body at 394.
                for (int i = 0, n = 14; i < mensagem.size(); i += 3, n += 3) {
                    auto linha = [&](int k) { return ajustar(k < mensagem.size() ? mensagem[k] : QString(), 100); };
                    saida << comContador(QStringLiteral("7") + flash + StrZero(n, 2) + linha(i) + Space(28) +
                                             StrZero(n + 1, 2) + linha(i + 1) + Space(28) + StrZero(n + 2, 2) +
                                             linha(i + 2) + Space(27) + QLatin1Char(' '),
                                         ++s);
                }
            }
            break;
        case '9':
            saida << comContador(l.left(394), ++s);
            break;
        default:
            break;
        }
    }
    return saida;
}

}  // namespace

// Only banks 151, 347 and 356 get a different name for a test. Bank 237 on 5 March gives CB050301
// in both modes; the default keeps the code as typed, leading zeros included.
QString NomeArquivo(const QString& codigoBanco, int modo, const QDate& hoje)
{
    const QString dd = hoje.toString(QStringLiteral("dd")), mm = hoje.toString(QStringLiteral("MM"));
    const bool teste = modo == 2;
    switch (banco(codigoBanco)) {
    case 151:
        return (teste ? QStringLiteral("CNCT") : QStringLiteral("CNCR")) + dd + mm;
    case 237:
        return QStringLiteral("CB") + dd + mm + QStringLiteral("01");
    case 347:
        return (teste ? QStringLiteral("SUDT") : QStringLiteral("SUD")) + dd + mm +
               hoje.toString(QStringLiteral("yyyy"));
    case 356:
        return (teste ? QStringLiteral("REALT") : QStringLiteral("REAL")) + dd + mm;
    case 409:
        return QStringLiteral("REM") + dd + mm + QStringLiteral("01");
    default:
        return codigoBanco.trimmed() + dd + mm + QStringLiteral("01");
    }
}

DialogoRemessa ConfigurarDialogo(const QString& codigoBanco, int modo)
{
    DialogoRemessa d;
    const bool teste = modo == 2;
    d.limparArquivo = teste;
    const int b = banco(codigoBanco);
    const QString txt = QStringLiteral("Remessa|*.TXT|Teste|*.TXT");
    const QString rem = QStringLiteral("Remessa|*.REM|Teste|*.TST");
    if (b == 151 || b == 409) {
        d.filtro = teste ? rem : txt;
        d.extensao = QStringLiteral("*.TXT");
    } else if (b == 237) {
        d.filtro = rem;
        d.extensao = teste ? QStringLiteral("*.TST") : QStringLiteral("*.REM");
    } else {
        d.filtro = txt;
        d.extensao = QStringLiteral("*.TXT");
    }
    // Filter indexes start at 1, and the second entry is the "Teste" one.
    d.indiceFiltro = teste ? 2 : 1;
    return d;
}

bool AtualizarNumeroArquivo(int contaRegistro, int numero)
{
    try {
        db::UnitOfWork work;
        QSqlQuery q = db::executeStatement(
            work.database(),
            QStringLiteral("update BANCOS set BC_NUMEROARQUIVO = :N where BC_CODIGO = "
                           "(select BC_CODIGO from CONTAS where CT_REGISTRO = :C)"),
            [&](const QString& nome) -> std::optional<QVariant> {
                if (nome == QLatin1String("N"))
                    return QVariant(numero + 1);
                if (nome == QLatin1String("C"))
                    return QVariant(contaRegistro);
                return std::nullopt;
            });
        // No row means the account or its bank was not found. The throw skips the commit and lands
        // in the catch below, so the user gets the same warning as for a database error.
        if (q.numRowsAffected() < 1)
            throw std::runtime_error("no bank row");
        work.commit();
        return true;
    } catch (const std::exception&) {
        MessageService::warning(configuracaoEmpresa().caption,
                                QStringLiteral("Não foi possível atualizar o número de arquivo."));
        return false;
    }
}

QStringList Ler(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível abrir o arquivo %1.").arg(caminho).toStdString());
    // Latin-1 maps one byte to one character, so record positions equal byte positions. Lines
    // ended by a bare LF are accepted too.
    QString texto = QString::fromLatin1(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The final line end leaves one empty piece after the split; blank lines before it are kept.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

void Gravar(const QString& caminho, const QStringList& linhas)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho).toStdString());
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
    // QSaveFile remembers a failed write and reports it here, which is why the result of each
    // write is not tested.
    if (!f.commit())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho).toStdString());
}

std::function<void()> antesDoCommitDaRemessa;

QString NomeProvisorio(const QString& caminho)
{
    return caminho + QStringLiteral(".parcial");
}

void PublicarArquivo(const QString& caminho)
{
    // QFile::rename does not replace an existing file, so the older one has to go first. If it
    // cannot be removed, the rename fails and this throws.
    QFile::remove(caminho);
    if (!QFile::rename(NomeProvisorio(caminho), caminho))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho).toStdString());
}

void DescartarArquivo(const QString& caminho)
{
    QFile::remove(NomeProvisorio(caminho));
}

namespace {
void gravarRemessa(const TgbCobranca& cobranca, const QString& codigoBanco, const QString& caminho)
{
    if (cobranca.Titulos.isEmpty())
        throw std::runtime_error("Não há títulos para gerar o arquivo de remessa.");
    // The records are complete before the file is opened, so a failure in the bank module creates
    // no file.
    const QStringList linhas = BankModules::exigir(codigoBanco).GerarRemessa(cobranca);
    Gravar(caminho, linhas);
}
}  // namespace

void GerarRemessaPacote(const TgbCobranca& cobranca, const QString& codigoBanco)
{
    gravarRemessa(cobranca, codigoBanco, cobranca.NomeArquivo);
}

void GerarRemessaNumerada(const TgbCobranca& cobranca, const QString& codigoBanco, int contaRegistro, int numero)
{
    db::UnitOfWork work;
    // The old number in the where clause detects another station's run. If two stations both hold
    // 7, the first update stores 8 and the second then matches no row, so it stops here before
    // writing a file. The update comes before the file so that the row is held while the file is
    // written.
    QSqlQuery q = db::executeStatement(
        work.database(),
        QStringLiteral("update BANCOS set BC_NUMEROARQUIVO = :Proximo where BC_CODIGO = "
                       "(select BC_CODIGO from CONTAS where CT_REGISTRO = :C) and BC_NUMEROARQUIVO = :N"),
        [&](const QString& nome) -> std::optional<QVariant> {
            if (nome == QLatin1String("Proximo"))
                return QVariant(numero + 1);
            if (nome == QLatin1String("N"))
                return QVariant(numero);
            if (nome == QLatin1String("C"))
                return QVariant(contaRegistro);
            return std::nullopt;
        });
    if (q.numRowsAffected() < 1)
        throw std::runtime_error(QStringLiteral("O número de arquivo %1 do banco já foi usado por outra remessa "
                                                "(ou o banco não tem número de arquivo). Gere a remessa novamente.")
                                     .arg(numero)
                                     .toStdString());
    // The file waits under its provisional name until the numbers are kept.
    gravarRemessa(cobranca, codigoBanco, NomeProvisorio(cobranca.NomeArquivo));
    if (!work.isOwner()) {
        work.commit();  // joins the caller's, who commits, then publishes
        return;
    }
    // Anything thrown by the hook or the commit removes the provisional file and is passed on, so
    // no file remains for a number that was not kept.
    try {
        if (antesDoCommitDaRemessa)
            antesDoCommitDaRemessa();
        work.commit();
    } catch (...) {
        DescartarArquivo(cobranca.NomeArquivo);
        throw;
    }
    // Comes after the commit on purpose: if the rename fails, the number is already used and the
    // records stay under the provisional name.
    PublicarArquivo(cobranca.NomeArquivo);
}

std::optional<RecusaArquivo> VerificarArquivo(const QString& caminho)
{
    const QString recusa = QStringLiteral("Carteira não suporta remessa");
    for (const QString& l : Ler(caminho))
        if (l.contains(recusa))
            return RecusaArquivo{recusa, l.right(6)};
    return std::nullopt;
}

QStringList QuebrarLinhasMensagem(const QStringList& linhas)
{
    QStringList saida;
    for (const QString& l : linhas) {
        if (l.size() <= 100) {
            saida << l;
            continue;
        }
        // A line of 250 characters gives pieces of 100, 100 and 50. The cut is by position and may
        // split a word.
        for (int i = 0; i < l.size(); i += 100)
            saida << l.mid(i, 100);
    }
    return saida;
}

QStringList AjustarLinhas(const QStringList& linhas, const AjusteRemessa& ajuste)
{
    const int b = banco(ajuste.codigoBanco);
    if ((b != 409 && b != 341) || ajuste.mensagem.join(QString()).trimmed().isEmpty() || linhas.isEmpty())
        return linhas;
    // Numbering continues from the first record's own counter: a header with 000001 makes the next
    // record 000002. An unreadable counter starts from 0, so the next record gets 000001.
    bool ok = false;
    int s = pos(linhas.first(), 395, 400).trimmed().toInt(&ok);
    if (!ok)
        s = 0;
    return b == 409 ? ajustar409(linhas, ajuste, s) : ajustar341(linhas, ajuste, s);
}

void AjustarArquivo(const QString& caminho, const AjusteRemessa& ajuste)
{
    const QStringList linhas = Ler(caminho);
    const QStringList novas = AjustarLinhas(linhas, ajuste);
    // An unchanged result does not touch the file, as for the banks that have no rewrite.
    if (novas != linhas)
        Gravar(caminho, novas);
}

}  // namespace kv::finance_collection::ArquivoRemessa
