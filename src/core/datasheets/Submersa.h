#pragma once
// The data sheet of a borehole pump line (family "S", one page): the values of the page as typed,
// the load of a line with its SUBMERSA row and the lists the page offers, the specific weight of a
// liquid, the materials of a combination by part name, the checks of a save in order, the save of
// the line row and the SUBMERSA row, and the delete of the line.
#include "datasheets/Folha.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vortiga::folhas::submersa {

// The parts of pump and motor whose materials the sheet holds, in the order of the page.
enum class Peca {
    CorpoBomba,
    Rotor,
    Difusor,
    EixoBomba,
    BuchaMancal,
    LuvaMancal,
    CorpoMotor,
    CamisaEstator,
    EixoMotor,
    BuchaMancalMotor,
    MancalAxial,
};
inline constexpr int kPecas = 11;

// NOME_PECA of the part in MATERIAIS ("CORPO BOMBA", "ROTOR" … "MANCAL AXIAL").
QString nomePeca(Peca p);
// The SUBMERSA column of its material (MATL_CORPO_BOMBA_SUBSA …).
QString colunaPeca(Peca p);
// The part a NOME_PECA names (blanks around it and case ignored); nothing for other names.
std::optional<Peca> pecaDoNome(const QString& nome);

// The page's values, texts as typed or as stored values are shown (numbers with a decimal comma).
struct Valores {
    // Key.
    QString numero, versao;
    int item = 0; // 0: no line chosen
    // Line kind: basic, or an alternative standing for the line `referencia`.
    bool alternativa = false;
    QString referencia;
    QString tag, qtd, modelo, tamanho;
    // Service conditions and well data.
    QString liquido, pesoEspecifico, temperatura, vazao, altura, npshRequerido, npshDisponivel, rendimento, potencia;
    QString bocaRosqueada, diamMinPoco, diamMaxConjunto, comprimento = QStringLiteral("0"), diamRotorInterno,
                                                         diamRotorExterno;
    // Speed, frequency, materials.
    QString rotacao, frequencia, combinacao;
    std::array<QString, kPecas> materiais;

    QString& material(Peca p) { return materiais[static_cast<size_t>(p)]; }
    const QString& material(Peca p) const { return materiais[static_cast<size_t>(p)]; }
    // The line's rows as the load read them, which the save compares (empty: not loaded).
    LeituraDaLinha lida;
};

// "Cancelar" and the save that goes back: the line's values emptied ("Comprimento Total do Grupo"
// "0"); the key, the line kind, the specific weight and the combination stay.
void limpa(Valores& v);

// A line as loaded, with the lists of the page.
struct Carga {
    Valores valores;
    bool linhaExiste = false; // the line has its LINHA_PROPOSTA row
    bool folhaExiste = false; // and its SUBMERSA row
    QStringList modelos;      // the series of family "S"
    QStringList tamanhos;     // the sizes of the line's series
    QStringList combinacoes;  // the material combinations of the line's series
    QStringList liquidos;     // every liquid, in stored order
};

// Loads line `chave` of the proposal: every value starts empty (nothing of the line shown before
// stays), then the line row and the SUBMERSA row fill them. Throws FolhaRecusada (no access, a line
// made outside the program, a line of another family) and db::DataError for a damaged row.
Carga carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave);

// Lists of the page, in text order (liquids in stored order).
QStringList modelos(const QSqlDatabase& db);
QStringList tamanhos(const QSqlDatabase& db, const QString& modelo);
QStringList combinacoes(const QSqlDatabase& db, const QString& modelo);
QStringList liquidos(const QSqlDatabase& db);

// The specific weight of the liquid of that name (its DENSIDADE, shown with a decimal comma);
// empty when there is no such liquid.
QString pesoEspecifico(const QSqlDatabase& db, const QString& liquido);

// The materials of a combination by part; a part without a row has none.
using Materiais = std::array<std::optional<QString>, kPecas>;
Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao);
// Puts the materials found into the values; a part without a row keeps its text.
void aplica(Valores& v, const Materiais& m);

// The sense of rotation of the catalogue row of the model and size ("H" or "A"); empty when the
// catalogue has none.
QString sentidoRotacao(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

// The checks of a save, in order: the nine mandatory fields, the reference of an alternative line,
// then every number field. Throws FolhaRecusada with the first failure.
// A number field that still shows what the load of `carregados` put there passes.
void verifica(const Valores& v, const Valores* carregados = nullptr);

// Every number field of the page with its caption and what it takes, in the order of the checks:
// the one list the page declares its number fields from and the save checks.
std::vector<CampoNumero> numeros(const Valores& v);

// What a save writes (after verifica, run first with `carregados`): the line columns and the
// SUBMERSA columns; the sense of rotation read from the catalogue row of the chosen model and size.
Gravacao gravacao(const QSqlDatabase& db, const Valores& v, const Valores* carregados = nullptr);

// Checks and saves the line (line row inserted or updated by its existence, totals, SUBMERSA row)
// in one transaction. Throws FolhaRecusada or db::DbError; nothing is written then.
// With `carregados`, the values as the line was loaded, an existing row keeps every column the user
// did not change (see folhas::grava).
// The values as the line was loaded (`carregad…`, from the load) carry the rows the load read
// (folhas::LeituraDaLinha): a field the user changed that another save changed too since refuses the
// save (db::RegistroDesatualizado, nothing written), naming the field by its caption; a field only
// the other save changed is kept. Returns the line's rows as the save left them, the reading a sheet
// that stays on the line keeps.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados);

// Deletes the line from every line table and recomputes the totals, in one transaction.
// `lida`: the sheet's reading of the line (see folhas::excluiLinha).
void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida);

} // namespace vortiga::folhas::submersa
