#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kv::ui {
class TKvDBGrid;
}

// What the stock screens' headers share: code fields with a search and a
// name beside them, looked up when left, date fields, the values kept per
// company in KVMARLO.INI and the export of a list under its filters.
namespace kv::stock {

struct CampoCodigo {
    QLineEdit* edit = nullptr;
    QLabel* nome = nullptr;
};

// A labelled code field on row `linha` of `grade`: the edit named `nome`,
// whose search (button and F2) runs `pesquisar`, and the name label.
CampoCodigo novoCampoCodigo(QWidget* pai, QGridLayout* grade, int linha, const QString& rotulo,
                            const QString& nome, int tamanho, std::function<void()> pesquisar);
// A date edit (dd/mm/yyyy) named `nome`.
QLineEdit* novoCampoData(QWidget* pai, const QString& nome);
// The date typed; invalid when blank or unreadable.
QDate dataDigitada(const QLineEdit* edit);
void mostrarData(QLineEdit* edit, const QDate& data);

// The checks made on leaving each code field. A blank code clears the name;
// an unknown one shows "Código não encontrado!" and empties both (false).
bool sairEmpresa(const CampoCodigo& c);
bool sairDivisao(const CampoCodigo& c);  // a division of the current company
bool sairProduto(const CampoCodigo& c, const QString& coluna);
// The group's description; the code is kept even when no group has it.
void sairGrupo(const CampoCodigo& c);

// A required header field: blank (or `vazio` told), the message (module
// caption) and the focus on it, false.
bool exigir(QLineEdit* campo, const QString& mensagem, bool vazio = false);
// Runs a step of a form, showing a database error instead of passing it on;
// false when one came.
bool protegido(const std::function<void()>& passo);

// The title of the product code column: "Código", or "Chave 01".."Chave 03".
QString tituloCodigoProduto(const QString& coluna);

// A value of the form's INI section, the key being `elemento` followed by
// the current company's code.
QString lerIniEmpresa(const QString& secao, const QString& elemento, const QString& padrao = {});
bool temIniEmpresa(const QString& secao, const QString& elemento);
void gravarIniEmpresa(const QString& secao, const QString& elemento, const QString& valor);

// The header line of an export: "Empresa: 0001-MATRIZ" with separator "-".
QString linhaFiltro(const QString& rotulo, const QString& codigo, const QString& separador,
                    const QString& nome);

// Asks for the workbook (filter "Planilha do Microsoft Excel|*.xls") and
// exports what the grid shows under the header lines, with the busy cursor,
// then "Operação Concluída!!!". `arquivo` given: no question asked.
bool exportarLista(QWidget* pai, const ui::TKvDBGrid& grade, const QStringList& cabecalho,
                   const QString& arquivo = {});

}  // namespace kv::stock
