/*
 * Provides what the stock windows share around their grids: code and date fields, checks of typed
 * codes, settings per company and the export to Excel. novoCampoCodigo makes an edit with its
 * search and name label, and the matching sair function later looks the typed code up and fills
 * that label. When a sair function returns false, the user has already seen the message and the
 * field is empty. Settings live in one ini file, with the company code as part of each key.
 */
#include "stock/forms/CabecalhoEstoque.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "stock/CodigosEstoque.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/GridExport.h"
#include "ui/forms/TKvDBGrid.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kv::stock {

namespace {

const QString kIniEstoque = QStringLiteral("KVMARLO.INI");
const QString kFormatoDataEstoque = QStringLiteral("dd/MM/yyyy");

// The common ending for an unknown code: it returns false so that callers can return its result
// directly. Edit and label are cleared together, so no earlier name stays beside an empty code.
bool naoEncontrado(const CampoCodigo& c)
{
    c.edit->clear();
    c.nome->clear();
    MessageService::information(PegarNomeModulo(), QStringLiteral("Código não encontrado!"));
    return false;
}

}  // namespace

// Fills columns 0 to 2 of the row. pai owns the widgets, so the pointers in the result are valid
// only while it lives. A name that does not start with "edt" loses two characters instead of
// three: "edCodDiv" gives "spbCodDiv" and "lblCodDiv".
CampoCodigo novoCampoCodigo(QWidget* pai, QGridLayout* grade, int linha, const QString& rotulo,
                            const QString& nome, int tamanho, std::function<void()> pesquisar)
{
    CampoCodigo c;
    // "edtCodEmp" has the search "spbCodEmp" and the name "lblCodEmp".
    const QString raiz = nome.mid(nome.startsWith(QLatin1String("edt")) ? 3 : 2);
    grade->addWidget(new QLabel(rotulo, pai), linha, 0);
    c.edit = new QLineEdit(pai);
    c.edit->setObjectName(nome);
    c.edit->setMaxLength(tamanho);
    c.edit->setMaximumWidth(110);
    ui::adicionarPesquisa(c.edit, QStringLiteral("spb") + raiz, std::move(pesquisar));
    grade->addWidget(c.edit, linha, 1);
    c.nome = new QLabel(pai);
    c.nome->setObjectName(QStringLiteral("lbl") + raiz);
    c.nome->setMinimumWidth(260);
    grade->addWidget(c.nome, linha, 2);
    return c;
}

QLineEdit* novoCampoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    // The mask's slashes are part of text(), so a date field with nothing typed does not read as
    // an empty string.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(100);
    e->setMaximumWidth(110);
    return e;
}

// An unfinished or impossible date, such as 31/02/2024, gives an invalid QDate, which callers must
// test for. mostrarData writes the same format, and clears the field for an invalid date.
QDate dataDigitada(const QLineEdit* edit)
{
    return QDate::fromString(edit->text().trimmed(), kFormatoDataEstoque);
}

void mostrarData(QLineEdit* edit, const QDate& data)
{
    edit->setText(data.isValid() ? data.toString(kFormatoDataEstoque) : QString());
}

// An empty code is accepted and returns true; whether the field is required is for exigir to
// decide. The edit takes the form given by CodigoEmpresaDigitado before the name is looked up.
bool sairEmpresa(const CampoCodigo& c)
{
    const QString codigo = CodigoEmpresaDigitado(c.edit->text());
    if (codigo.isEmpty()) {
        c.edit->clear();
        c.nome->clear();
        return true;
    }
    c.edit->setText(codigo);
    const QString nome = NomeEmpresa(codigo);
    if (nome.isEmpty())
        return naoEncontrado(c);
    c.nome->setText(nome);
    return true;
}

bool sairDivisao(const CampoCodigo& c)
{
    const QString codigo = c.edit->text().trimmed();
    if (codigo.isEmpty()) {
        c.nome->clear();
        return true;
    }
    // The division is looked up in the company of the global configuration, not in one typed into
    // the window.
    const QString nome = NomeDivisao(configuracaoGlobal().codigo, codigo);
    if (nome.isEmpty())
        return naoEncontrado(c);
    c.nome->setText(nome);
    return true;
}

// The code is compared in upper case, and the edit is rewritten only after the product is found.
// coluna says which code column the text belongs to.
bool sairProduto(const CampoCodigo& c, const QString& coluna)
{
    const QString codigo = c.edit->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        c.nome->clear();
        return true;
    }
    const QString nome = DescricaoProduto(coluna, codigo);
    if (nome.isEmpty())
        return naoEncontrado(c);
    c.edit->setText(codigo);
    c.nome->setText(nome);
    return true;
}

// Has no refusal: the label shows whatever DescricaoGrupo returns, and the typed text stays as it
// is.
void sairGrupo(const CampoCodigo& c)
{
    const QString codigo = CodigoGrupoDigitado(c.edit->text());
    c.nome->setText(DescricaoGrupo(codigo));
}

// vazio lets the caller report a field as empty when its text cannot show it, as with a masked
// date that still holds its slashes. On refusal the focus goes to the field after the message
// closes.
bool exigir(QLineEdit* campo, const QString& mensagem, bool vazio)
{
    if (!vazio && !campo->text().trimmed().isEmpty())
        return true;
    MessageService::information(PegarNomeModulo(), mensagem);
    campo->setFocus();
    return false;
}

// Turns a database error in passo into a message and false. Other exceptions pass through, among
// them the std::invalid_argument that GravarTipoMovimento throws for a taken code.
bool protegido(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const db::DatabaseError& e) {
        // passo may have failed under a wait cursor, so the normal one is set before the dialog
        // opens.
        WaitCursor::normalCursor();
        MessageService::error(PegarNomeModulo(), e.message());
        return false;
    }
}

QString tituloCodigoProduto(const QString& coluna)
{
    if (coluna == QLatin1String("PR_CHAVE01"))
        return QStringLiteral("Chave 01");
    if (coluna == QLatin1String("PR_CHAVE02"))
        return QStringLiteral("Chave 02");
    if (coluna == QLatin1String("PR_CHAVE03"))
        return QStringLiteral("Chave 03");
    // Every other column, PR_BARRAS included, gets the general title.
    return QStringLiteral("Código");
}

QString lerIniEmpresa(const QString& secao, const QString& elemento, const QString& padrao)
{
    // For element "Pasta" and company "01" the key is "Pasta01". gravarIniEmpresa must build it
    // the same way, or saved values are not found again.
    return LerIni(secao, elemento + configuracaoGlobal().codigo, padrao, kIniEstoque);
}

bool temIniEmpresa(const QString& secao, const QString& elemento)
{
    // A value no key can hold tells an absent key from an empty one.
    const QString ausente = QStringLiteral("\x01");
    return lerIniEmpresa(secao, elemento, ausente) != ausente;
}

void gravarIniEmpresa(const QString& secao, const QString& elemento, const QString& valor)
{
    GravarIni(secao, elemento + configuracaoGlobal().codigo, valor, kIniEstoque);
}

QString linhaFiltro(const QString& rotulo, const QString& codigo, const QString& separador,
                    const QString& nome)
{
    return rotulo + codigo + separador + nome;
}

// A given arquivo skips the file dialog. Cancelling the dialog returns false without a message,
// and so does a failed export.
bool exportarLista(QWidget* pai, const ui::TKvDBGrid& grade, const QStringList& cabecalho,
                   const QString& arquivo)
{
    QString destino = arquivo;
    if (destino.isEmpty())
        destino =
            QFileDialog::getSaveFileName(pai, QStringLiteral("Exportar para Microsoft Excel"), QString(),
                                         QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
    if (destino.isEmpty())
        return false;
    bool feito = false;
    {
        // The inner block ends the wait cursor's life before the closing message is shown.
        WaitCursor espera;
        feito = ExportarExcel(grade, destino, true, cabecalho);
    }
    if (feito)
        MessageService::information(QStringLiteral("KvMarlo"), QStringLiteral("Operação Concluída!!!"));
    return feito;
}

}  // namespace kv::stock
