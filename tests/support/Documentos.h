#pragma once
// Helpers of the form tests of the printed documents: the items of a list, the printer set-up
// answered with a PDF file, the pages of such a file and its pictures, the texts of the dialogs
// seen, and the proposals and lines of a test written from short rows.
#include "print/Impressao.h"
#include "support/DadosFolhas.h"
#include "support/Formas.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace vortiga::teste {

// The texts of the entries of a list, in order.
inline QStringList itens(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray conteudoArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pages of a PDF file written by the print layer; -1 when it cannot be read.
inline int paginasPdf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// With VORTIGA_CAPTURAS set, the PDF's pages as PNG pictures there at `resolucao` dots per inch
// (when pdftoppm is installed).
inline void capturaPdf(const QString& pdf, const QString& nome, int resolucao)
{
    const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pasta.isEmpty() || programa.isEmpty() || !QFile::exists(pdf))
        return;
    QDir().mkpath(pasta);
    QProcess::execute(programa, {QStringLiteral("-r"), QString::number(resolucao), QStringLiteral("-png"), pdf,
                                 QDir(pasta).filePath(nome)});
}

// The texts of the dialogs seen, in order.
inline QStringList textosMensagens(const Mensagens& mensagens)
{
    QStringList l;
    for (const auto& m : mensagens)
        l << m.second;
    return l;
}

// Every printer set-up prints to the PDF file `arquivo` and answers `aceita` (false: Cancel);
// `antes` runs at the start of each set-up and `dialogos`, when given, counts them.
inline void imprimeEmPdf(const QString& arquivo, bool aceita = true, int* dialogos = nullptr,
                         std::function<void()> antes = {})
{
    impressao::defineTratadorConfiguracao([arquivo, aceita, dialogos, antes](QWidget*, QPrinter& p) {
        if (dialogos)
            ++*dialogos;
        if (antes)
            antes();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(arquivo);
        return aceita;
    });
}

// A proposal version of a test: its number, version, status, coordinator and estimator.
struct PropostaCurta {
    const char *numero, *versao, *status, *coordenador, *orcamentista;
};

inline void inserePropostas(const QSqlDatabase& d, std::initializer_list<PropostaCurta> propostas)
{
    for (const PropostaCurta& p : propostas) {
        PropostaDeTeste t;
        t.numero = QString::fromUtf8(p.numero);
        t.versao = QString::fromUtf8(p.versao);
        t.status = QString::fromUtf8(p.status);
        t.coordenador = QString::fromUtf8(p.coordenador);
        t.orcamentista = QString::fromUtf8(p.orcamentista);
        t.insere(d);
    }
}

// A line of a test proposal: its version, number, family letter and how it was made.
struct LinhaCurta {
    const char* versao;
    int linha;
    const char *familia, *tipoSelecao;
};

// The lines of proposal `numero`, of model `modelo`; `ajusta` changes each row before it is written.
inline void insereLinhas(const QSqlDatabase& d, const QString& numero, const QString& modelo,
                         std::initializer_list<LinhaCurta> linhas, const std::function<void(LinhaDeTeste&)>& ajusta = {})
{
    for (const LinhaCurta& l : linhas) {
        LinhaDeTeste t;
        t.numero = numero;
        t.versao = QString::fromUtf8(l.versao);
        t.linha = l.linha;
        t.familia = QString::fromUtf8(l.familia);
        t.tipoSelecao = QString::fromUtf8(l.tipoSelecao);
        t.modelo = modelo;
        if (ajusta)
            ajusta(t);
        t.insere(d);
    }
}

} // namespace vortiga::teste
