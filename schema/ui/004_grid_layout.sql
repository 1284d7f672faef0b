-- Column layout of each grid, per user and grid number: one row per field.
-- The grid inserts rows without naming columns, so the column order below is
-- part of the contract: grid number, field name, user, position, width,
-- visible ('S' shown, 'N' hidden).

CREATE TABLE GRIDPERFUSU (
    CODGRID              INTEGER NOT NULL,
    NOMCAMP              VARCHAR(63) NOT NULL,
    CODUSU               INTEGER NOT NULL,
    POS                  INTEGER,
    WIDTH                INTEGER,
    VISIBLE              VARCHAR(1),
    CONSTRAINT PK_GRIDPERFUSU PRIMARY KEY (CODUSU, CODGRID, NOMCAMP)
);
