/*
 * Builds, checks and rewrites the edit that holds a revenue code as two three-digit parts. The
 * edit's text is the only state; the functions read it back, split it at the point and pad it.
 */
#include "finance/reports/forms/RevenueCodeEdit.h"

#include "platform/MessageService.h"

#include <QRegularExpression>

namespace kv::finance::reports {

namespace {

// Pads each part with zeros: 1 and 2 give "001.002".
QString textoCodigoReceita(int g, int i)
{
    return QStringLiteral("%1.%2").arg(g, 3, 10, QLatin1Char('0')).arg(i, 3, 10, QLatin1Char('0'));
}

}  // namespace

QLineEdit* editCodigoReceita(QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QStringLiteral("MaGrupo"));
    e->setInputMask(QStringLiteral("999.999;_"));
    e->setMaximumWidth(80);
    return e;
}

bool codigoReceitaEmBranco(const QLineEdit* e)
{
    return QString(e->text()).remove(QLatin1Char('.')).trimmed().isEmpty();
}

std::optional<QPair<int, int>> partesCodigoReceita(const QLineEdit* e)
{
    // Unfilled mask positions are missing from text(), so an edit with only the group gives "1.";
    // its empty second part fails toInt() and no pair is returned.
    const QStringList p = e->text().split(QLatin1Char('.'));
    bool ok1 = false, ok2 = false;
    const int g = p.value(0).trimmed().toInt(&ok1), i = p.value(1).trimmed().toInt(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return qMakePair(g, i);
}

bool normalizarCodigoReceita(QLineEdit* e)
{
    if (codigoReceitaEmBranco(e))
        return true;
    const auto p = partesCodigoReceita(e);
    if (!p) {
        MessageService::error(QStringLiteral("KVMARLO"),
                              QString::fromUtf8("Grupos: informe o grupo e o item do código (000.000)."));
        e->setFocus();
        return false;
    }
    e->setText(textoCodigoReceita(p->first, p->second));
    return true;
}

void mostrarCodigoReceita(QLineEdit* e, const QString& codigo)
{
    const QString digitos = QString(codigo).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        return;
    // Up to three digits are a group alone: "001" becomes 1000 and shows "001.000". "001002"
    // becomes 1002, split into 1 and 2.
    const int numero = digitos.size() <= 3 ? digitos.toInt() * 1000 : digitos.left(6).toInt();
    e->setText(textoCodigoReceita(numero / 1000, numero % 1000));
}

}  // namespace kv::finance::reports
