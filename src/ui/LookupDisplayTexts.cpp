/*
 * Formats stored numbers and codes for display, each function depending on its arguments alone.
 */
#include "ui/LookupDisplayTexts.h"

namespace kv::ui {

QString cpfTexto(const QString& cpf)
{
    // The length is not checked, and mid gives empty text past the end, so "123" becomes "123..-".
    return cpf.mid(0, 3) + '.' + cpf.mid(3, 3) + '.' + cpf.mid(6, 3) + '-' + cpf.mid(9, 2);
}

QString cnpjTexto(const QString& cnpj)
{
    const QString c = cnpj.trimmed();
    if (c.size() == 14)
        return c.mid(0, 2) + '.' + c.mid(2, 3) + '.' + c.mid(5, 3) + '/' + c.mid(8, 4) + '-' + c.mid(12, 2);
    // The extra digit goes to the first group: 012345678000195 becomes 012.345.678/0001-95.
    if (c.size() == 15)
        return c.mid(0, 3) + '.' + c.mid(3, 3) + '.' + c.mid(6, 3) + '/' + c.mid(9, 4) + '-' + c.mid(13, 2);
    return c;
}

QString inscricaoVirtualTexto(const QString& inscricao)
{
    // Unlike the CNPJ, this text is not trimmed, so surrounding spaces count towards the 12.
    if (inscricao.size() != 12)
        return {};
    return inscricao.mid(0, 3) + '.' + inscricao.mid(3, 6) + '.' + inscricao.mid(9, 3);
}

QString parcelaTexto(int parcela, int total)
{
    // Three digits is a minimum, not a limit: 12 of 1000 gives "012/1000".
    return QStringLiteral("%1/%2").arg(parcela, 3, 10, QLatin1Char('0')).arg(total, 3, 10, QLatin1Char('0'));
}

QString pagamentoTexto(int pagamento)
{
    switch (pagamento) {
    case 1:
        return QStringLiteral("Compensação normal");
    case 2:
        return QStringLiteral("DOC");
    case 3:
        return QStringLiteral("TED");
    default:
        return {};
    }
}

}  // namespace kv::ui
