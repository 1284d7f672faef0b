#pragma once

#include <QString>

#include <optional>

namespace kv::finance::reports {

// The levels of a structured cost-centre code (DEPARTAMENTOS.CODCENTROCUSTO)
// under its company's mask (CODIGOS.MASKCENTROCUSTO): "9" a digit, each "."
// closing a level. The cost-centre layouts print a header for each of the
// two upper levels, naming the level's own cost centre and the total of
// every cost centre below it.
struct NiveisCentroCusto {
    QString mascara;  // as read, e.g. 99.99.999
    QString zeros;    // every "9" a "0": 00.00.000
    int pontos = 0;

    static NiveisCentroCusto daMascara(const QString& mascara);
    // The mask of a company's configuration row; none (no levels) when the
    // company has no row or no mask.
    static NiveisCentroCusto daEmpresa(const QString& empresa);

    // How many level headers a code gets: the mask's points, at most two.
    int niveis() const { return pontos < 2 ? pontos : 2; }
    // The grouping value of level n (1 or 2): the code's first characters up
    // to and including the mask's n-th point.
    QString grupo(const QString& codigo, int n) const;
    // The code up to and including its own n-th point: the prefix every
    // cost centre of that level begins with; empty when the code has fewer.
    static QString prefixo(const QString& codigo, int n);
    // The level's own cost-centre code: the prefix followed by the rest of
    // the zero mask (01.02.003 gives 01.00.000 and 01.02.000); empty when the
    // code has fewer points.
    QString codigoPai(const QString& codigo, int n) const;
};

// The position, counted from 1, of the n-th point of a text; 0 when it has
// fewer or n is outside 1 to 4.
int PosicaoPonto(const QString& texto, int n);
int ContarPontos(const QString& texto);

// A cost centre found by its structured code: its code and description,
// both empty when no row has that code (the lowest key wins a tie).
struct CentroPorCodigo {
    QString codigo, descricao;
};
CentroPorCodigo centroPorCodigo(const QString& codigo);
// A cost centre's description by its key; nothing when no row has it.
std::optional<QString> descricaoDoCentro(int chave);

}  // namespace kv::finance::reports
