#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::reportgen {

class TDaMoEtiqueta;

// One report or label template (RB_ITEM) with the program's options.
struct ModeloDeRelatorio {
    int itemId = 0;  // 0 for a template not stored yet
    QString nome;
    int colunas = 2;
    std::optional<int> fonteId;  // none for the fixed invoice-address label models
    QString funcRel = QStringLiteral("0");       // "0" Normal, "1" Duplicar
    int qtdeDupl = 0;
    QString opcaoFuncRel = QStringLiteral("0");  // "0" Banco de Dados, "1" Fixo
    QString tipoRel = QStringLiteral("0");       // "1" label mode
    QString tabela;
    QString campo;
    QString modelo;  // the stored template document

    bool duplica() const { return funcRel == QLatin1String("1"); }
    bool etiqueta() const { return tipoRel == QLatin1String("1"); }
};

// The template catalogue over RB_ITEM, through the data module's connection.
// Templates are found by ITEM_ID; NAME is unique.
class CatalogoDeModelos {
public:
    explicit CatalogoDeModelos(TDaMoEtiqueta& modulo);

    enum class Quais { Todos, ComFonte, SemFonte };
    QList<ModeloDeRelatorio> modelos(Quais quais = Quais::Todos);
    std::optional<ModeloDeRelatorio> modelo(int itemId);

    // Refuses a blank name, a column count below 1 and a name another
    // template has, and a name or document with a character the database
    // cannot keep, naming it (RecusaDaFonte with the message); stores the template
    // (new ones in folder 1) and gives its ITEM_ID. The chosen origin of
    // the number of copies is stored as chosen.
    int gravar(const ModeloDeRelatorio& m);
    // Deletes this template's row alone.
    void excluir(int itemId);

    // The fields a template may show: the invoice-address label fields
    // without a source, else the source's chosen fields ("TABELA.CAMPO"
    // as the result set names them, by field name), with DUPLICACAO in
    // label mode.
    QStringList camposDoModelo(const ModeloDeRelatorio& m);

    // The statement of a template's source: SELECAO (with the DUPLICACAO
    // column in label mode) and TABELAS, checked against the dictionary
    // rows. A source with no field or no table:
    // "Dados insuficientes para impressão.".
    QString consultaDoModelo(const ModeloDeRelatorio& m);

    // The invoice-address label rows' fields.
    static const QStringList& camposDaEtiquetaDeNota();

    // The item of a source combo ("code - name") whose text before the first
    // blank is the source's key; -1 when none.
    static int indiceDaFonte(const QStringList& itens, int fonteId);

private:
    TDaMoEtiqueta& modulo_;
};

}  // namespace kv::reportgen
