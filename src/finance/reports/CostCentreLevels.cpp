/*
 * Splits structured cost-centre codes into levels by the position of their points, and looks up
 * cost centres by code or by key. The mask is read once per company into a NiveisCentroCusto,
 * whose methods then work on text alone.
 */
#include "finance/reports/CostCentreLevels.h"

#include "db/DataSet.h"

namespace kv::finance::reports {

// The position counts from 1, so it is also the length of the text up to and including the point:
// in 01.02.003 the second point gives 6, and left(6) is "01.02.".
int PosicaoPonto(const QString& texto, int n)
{
    if (n < 1 || n > 4)
        return 0;
    int vistos = 0;
    for (int i = 0; i < texto.size(); ++i)
        if (texto[i] == QLatin1Char('.') && ++vistos == n)
            return i + 1;
    return 0;
}

int ContarPontos(const QString& texto)
{
    return int(texto.count(QLatin1Char('.')));
}

NiveisCentroCusto NiveisCentroCusto::daMascara(const QString& mascara)
{
    NiveisCentroCusto n;
    n.mascara = mascara.trimmed();
    n.zeros = n.mascara;
    n.zeros.replace(QLatin1Char('9'), QLatin1Char('0'));
    n.pontos = ContarPontos(n.mascara);
    return n;
}

NiveisCentroCusto NiveisCentroCusto::daEmpresa(const QString& empresa)
{
    db::DataSet q(QStringLiteral("SELECT FIRST 1 MASKCENTROCUSTO FROM CODIGOS WHERE CECODEMP = :EMPRESA"));
    q.setParam(QStringLiteral("EMPRESA"), empresa);
    q.open();
    return daMascara(q.eof() ? QString() : q.field(0).asString());
}

// Cuts at the mask's point, wherever the code has its own; prefixo cuts at the code's own point
// instead.
QString NiveisCentroCusto::grupo(const QString& codigo, int n) const
{
    const int p = PosicaoPonto(mascara, n);
    return p > 0 ? codigo.trimmed().left(p) : QString();
}

QString NiveisCentroCusto::prefixo(const QString& codigo, int n)
{
    const int p = PosicaoPonto(codigo.trimmed(), n);
    return p > 0 ? codigo.trimmed().left(p) : QString();
}

// The zero mask is taken from where the prefix ends: "01." is followed by "00.000".
QString NiveisCentroCusto::codigoPai(const QString& codigo, int n) const
{
    const QString p = prefixo(codigo, n);
    return p.isEmpty() ? QString() : p + zeros.mid(p.size());
}

CentroPorCodigo centroPorCodigo(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    db::DataSet q(QStringLiteral("SELECT FIRST 1 CODCENTROCUSTO, DE_DESCRICAO FROM DEPARTAMENTOS WHERE "
                                 "CODCENTROCUSTO = :CODIGO ORDER BY DE_REGISTRO"));
    q.setParam(QStringLiteral("CODIGO"), codigo.trimmed());
    q.open();
    if (q.eof())
        return {};
    return {q.field(0).asString().trimmed(), q.field(1).asString().trimmed()};
}

std::optional<QString> descricaoDoCentro(int chave)
{
    db::DataSet q(QStringLiteral("SELECT DE_DESCRICAO FROM DEPARTAMENTOS WHERE DE_REGISTRO = :REGISTRO"));
    q.setParam(QStringLiteral("REGISTRO"), chave);
    q.open();
    // No row gives nullopt, while a row with a blank description gives an empty text.
    if (q.eof())
        return std::nullopt;
    return q.field(0).asString().trimmed();
}

}  // namespace kv::finance::reports
