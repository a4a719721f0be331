LifeReview {
    heading: "传奇落幕"
    name: screen.title
}
