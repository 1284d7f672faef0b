#include "common/EmailComposition.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#include "db/DatabaseError.h"
#include "db/Statement.h"

namespace kv {

namespace {

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString styleRule(const QString& selector, const QStringList& declarations)
{
    QString out = selector + QStringLiteral(" {");
    for (const QString& d : declarations)
        out += QLatin1Char('\t') + d;
    return out + QLatin1Char('}');
}

QString head(bool aviso)
{
    const QString palatino = QStringLiteral("font-family: Palatino Linotype, Book Antiqua, Palatino, serif;");
    auto label = [&](const QString& size, const QString& color) {
        return QStringList{palatino, QStringLiteral("font-size: %1;").arg(size),
                           QStringLiteral("font-weight: bold;"), QStringLiteral("color: %1;").arg(color),
                           QStringLiteral("background: #FFFFFF;")};
    };
    auto title = [&](const QString& background) {
        return QStringList{palatino, QStringLiteral("font-size: 16px;"), QStringLiteral("font-weight: bold;"),
                           QStringLiteral("color: #FFFFFF;"),
                           QStringLiteral("background: %1;").arg(background)};
    };
    QString out = QStringLiteral("<html><meta charset=\"UTF-8\"><style type=\"text/css\">");
    out += styleRule(QStringLiteral(".Titulo1"),
                     {QStringLiteral("font-family: Arial, Palatino Linotype, Book Antiqua, Palatino, serif;"),
                      QStringLiteral("font-size: 20px;"), QStringLiteral("background: #F90;"),
                      QStringLiteral("font-weight: bold;")});
    out += styleRule(QStringLiteral(".Titulo2"), title(QStringLiteral("#666")));
    out += styleRule(QStringLiteral(".Titulo3"), title(QStringLiteral("#369")));
    out += styleRule(QStringLiteral(".lb1"), label(QStringLiteral("12px"), QStringLiteral("#036")));
    out += styleRule(QStringLiteral(".lb2"), label(QStringLiteral("12px"), QStringLiteral("#069")));
    if (aviso) {
        out += styleRule(QStringLiteral(".lb3"), label(QStringLiteral("12px"), QStringLiteral("#F60")));
        out += styleRule(QStringLiteral(".lb4"), label(QStringLiteral("8px"), QStringLiteral("#C00")));
        out += styleRule(QStringLiteral(".lb5"), label(QStringLiteral("9px"), QStringLiteral("#F00")));
    }
    out += QStringLiteral("table{border-style:solid;border-width:1px;border-color:#000;margin:0 auto;}");
    out += QStringLiteral("</style><body>");
    return out;
}

QString tail()
{
    return QStringLiteral("</table><p>&nbsp;</p></body></html>");
}

QString row(const QString& text, const QString& cellEnd = QStringLiteral("</td>"),
            const QString& open = QStringLiteral("  <tr height=\"18px\">"))
{
    return open + QStringLiteral("    <td class=\"lb2\">") + text + cellEnd + QStringLiteral("  </tr>");
}

}  // namespace

QString MontarHtmlAvisoEnvio(const QString& razaoSocial, const QString& cnpj)
{
    QString out = head(true);
    out += QStringLiteral("<table width=\"850\" cellpadding=\"0\" cellspacing=\"0\" >");
    out += QStringLiteral("  <col width=\"128\" span=\"14\" />");
    out += QStringLiteral("  <tr align=\"center\">");
    out += QStringLiteral("    <td colspan=\"14\" class=\"Titulo1\">Aviso de Envio de Email</td>");
    out += QStringLiteral("  </tr>");
    out += QStringLiteral("  <tr align=\"center\" >");
    out +=
        QStringLiteral("    <td colspan=\"14\" class=\"Titulo2\"> Informa&ccedil;&otilde;es da Empresa</td>");
    out += QStringLiteral("  </tr>");
    out += QStringLiteral("  <tr height=\"60px\">");
    out += QStringLiteral("    <td colspan=\"1\" class=\"lb1\">Empresa:</td>");
    out +=
        QStringLiteral("    <td colspan=\"4\" class=\"lb2\">") + esc(razaoSocial) + QStringLiteral("</td>");
    out += QStringLiteral("    <td colspan=\"1\" class=\"lb1\">CNPJ:</td>");
    out += QStringLiteral("    <td colspan=\"4\" class=\"lb2\">") + esc(cnpj) + QStringLiteral("</td>");
    out += QStringLiteral("  </tr>");
    out += QStringLiteral("  <tr>");
    out += QStringLiteral(
        "    <td colspan=\"14\" align=\"left\" class=\"lb5\">*** Ver documento PDF em anexo.</td>");
    out += QStringLiteral("  </tr>");
    out += QStringLiteral("  <tr>");
    out +=
        QStringLiteral("    <td colspan=\"14\" align=\"right\" class=\"lb4\">Mensagem enviada pelo sistema "
                       "Korvane.</td>");
    out += QStringLiteral("  </tr>");
    return out + tail();
}

QString MontarHtmlCorpoEmail(const QStringList& corpo, const QStringList& identificacao,
                             const QStringList& documentos, const QStringList& avisos,
                             const QString& tituloDocumentos, const QString& arquivoAssinatura)
{
    const QString breaks = QStringLiteral("    <br><br>");
    QString out = head(false);
    out += QStringLiteral("<table width=\"850\" cellpadding=\"0\" cellspacing=\"0\" >");
    out += QStringLiteral("  <col width=\"100%\" />");
    for (const QString& line : corpo)
        out += row(esc(line.trimmed()), QStringLiteral("</td>"), QStringLiteral("  <tr height=\"18px\" >"));
    out += breaks;
    for (const QString& line : identificacao)
        out += row(esc(line.trimmed()));
    out += breaks;
    if (!documentos.isEmpty())
        out += row(esc(tituloDocumentos), QStringLiteral("</td><br>"));
    for (const QString& line : documentos)
        out += row(line.trimmed());
    out += breaks;
    for (const QString& line : avisos)
        out += row(esc(line.trimmed()), QStringLiteral("</td><br><br>"));
    out += breaks;
    out += QStringLiteral("    <img src=\"cid:") + esc(QFileInfo(arquivoAssinatura).fileName()) +
           QStringLiteral("\" alt =\"Assinatura\">");
    return out + tail();
}

QString FormatarCnpjEmail(const QString& cnpj)
{
    if (cnpj.trimmed().isEmpty())
        return {};
    return cnpj.mid(0, 2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-' +
           cnpj.mid(12, 2);
}

EmpresaDadosEmail PegarDadosEmpresaEmail(const QString& empresa)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("Korvane")));
    query.prepare(QStringLiteral("select EM_RAZAO, EM_CNPJ from EMPRESAS where CECODEMP = :CECODEMP"));
    query.bindValue(QStringLiteral(":CECODEMP"), empresa.left(4));
    if (!query.exec())
        throw db::DatabaseError(query.lastError().text());
    EmpresaDadosEmail dados;
    if (db::nextRow(query)) {
        dados.RazaoSocial = query.value(0).toString();
        dados.Cnpj = FormatarCnpjEmail(query.value(1).toString());
    }
    return dados;
}

bool FormaEmailValida(const QString& email, QStringView colado)
{
    if (email.isEmpty())
        return false;
    const int at = int(email.indexOf(u'@'));
    const int dot = int(email.indexOf(u'.'));
    const int last = int(email.size()) - 1;
    if (at < 0 || dot < 0 || at == 0)
        return false;
    if (at == last || dot == 0)
        return false;
    if (dot == last)
        return false;
    if (email.contains(u' '))
        return false;
    if (qAbs(at - dot) == 1)
        return false;
    static const QString forbidden = QStringLiteral("!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/|[]{}ºª°");
    for (const QChar c : email)
        if (forbidden.contains(c))
            return false;
    if (email.contains(QStringLiteral("..")))
        return false;
    if (email.count(u'@') != 1)
        return false;
    if (email.endsWith(u'.') || email.startsWith(u'.') || email.startsWith(u'_') || email.startsWith(u'-'))
        return false;
    const int com = int(email.indexOf(colado));
    if (com >= 0 && qAbs(at - com) == 1)
        return false;
    const int dash = int(email.indexOf(u'-'));
    const int under = int(email.indexOf(u'_'));
    if ((dash >= 0 && qAbs(at - dash) == 1) || (under >= 0 && qAbs(at - under) == 1))
        return false;
    return true;
}

bool ValidarEmail(const QString& email)
{
    return FormaEmailValida(email, u"com");
}

QString JuntarEmailsValidos(const TResultEmail& emails, const QString& destinos)
{
    // Whole addresses are compared, letter case ignored: "ana@x.com" is not
    // already there because "joana@x.com" is.
    QStringList known;
    for (const QString& d : destinos.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        known << d.trimmed();
    QStringList taken;
    for (const TEmailCliente& entry : emails) {
        if (entry.Email.trimmed().isEmpty())
            break;
        if (ValidarEmail(entry.Email) && !known.contains(entry.Email.trimmed(), Qt::CaseInsensitive) &&
            !taken.contains(entry.Email.trimmed(), Qt::CaseInsensitive)) {
            taken << entry.Email.trimmed();
        }
    }
    QString joined = taken.join(u';');
    if (!destinos.trimmed().isEmpty() && !joined.trimmed().isEmpty())
        joined.prepend(u';');
    return joined;
}

QString CalcularMd5Arquivo(const QString& arquivo)
{
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(arquivo, file.errorString()).toStdString());
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(arquivo, file.errorString()).toStdString());
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString ListaDocumentosAnexos(const QStringList& arquivos, bool html)
{
    QString out;
    for (const QString& path : arquivos) {
        const QString name = QFileInfo(path).fileName();
        const QString md5 = CalcularMd5Arquivo(path);
        if (html) {
            out += QStringLiteral("  <tr height=\"18px\"><td class=\"lb2\">") + esc(name) +
                   QStringLiteral(" - ") + md5 + QStringLiteral("</td></tr>");
        } else {
            if (!out.trimmed().isEmpty())
                out += u'\r';
            out += name + QStringLiteral(" - ") + md5;
        }
    }
    return out;
}

}  // namespace kv
